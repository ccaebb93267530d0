#include "levels/generation/HintFinder.h"

#include "levels/generation/LevelSolver.h"
#include "platform/core/Log.h"

#include <algorithm>

HintFinder::Hint HintFinder::For(const Play& play) {
    Hint hint;
    if (play.Over())
        return hint;
    std::optional<LevelSolver::Solution> solution;
    try {
        solution = LevelSolver::Solve(play.Board());
    } catch (const LevelSolver::GaveUp& fault) {
        // A shipped or generated board never comes near the limit; a hand-made one might.
        platform::Log::Warning(std::string("No hint: ") + fault.what());
        return hint;
    }
    if (!solution || solution->turns > play.MovesLeft())
        return hint;
    if (solution->turns == play.MovesLeft() || solution->taps.empty()) {
        hint.kind = Hint::Kind::NeedsEveryMove;
        return hint;
    }
    // The taps run in route order, so the first is the next piece the water needs turned.
    hint.kind = Hint::Kind::Turn;
    hint.cell = solution->taps.front();
    hint.turns = static_cast<int>(
        std::count(solution->taps.begin(), solution->taps.end(), solution->taps.front()));
    return hint;
}
