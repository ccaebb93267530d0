// The board's hot paths: the solved test after every turn, building a level, and one frame of
// the game with a level on the board.
#include "tests/board/BoardRig.h"

#include <benchmark/benchmark.h>

using namespace boardtest;

namespace {

// A full 5 x 8 board (39 pieces) whose water snakes through 25 of them: right along row 1,
// back along row 2, right along row 3, and down into the end cell right of the bottom row.
const std::vector<std::string> LONG_ELEMENTS{"04444444", "12222221", "12222221", "12222221",
                                             "33333331"};
const std::vector<std::string> LONG_ROTATIONS{"00000000", "01111112", "31111111", "01111112",
                                              "00000000"};

void CheckAllCorrectLongPath(benchmark::State& state) {
    BoardRig rig(RigOptions{.withController = false});
    rig.board->Play(LONG_ELEMENTS, LONG_ROTATIONS);
    const auto path = PipeRules::Walk(
        [&](Vector2Int at) -> const PipeRules::Connections* {
            const auto pipe = rig.board->GetPipe(at);
            return pipe ? &pipe->connections : nullptr;
        },
        PipesController::START_INDEX, PipesController::END_INDEX);
    for (auto _ : state)
        benchmark::DoNotOptimize(rig.board->CheckAllCorrect());
    state.counters["path"] = static_cast<double>(path.path.size());
    state.counters["solved"] = path.end == PipeRules::WalkEnd::Solved ? 1 : 0;
}
BENCHMARK(CheckAllCorrectLongPath);

// Play builds 39 pieces and queues the previous 39 for destruction; the frame flush belongs
// to the cost, so each iteration steps the engine once without drawing.
void PlayLevel(benchmark::State& state) {
    BoardRig rig(RigOptions{.withController = false});
    for (auto _ : state) {
        rig.board->Play(LONG_ELEMENTS, LONG_ROTATIONS);
        rig.engine.Step(headless::FRAME_TIME);
    }
}
BENCHMARK(PlayLevel);

// One frame as the app runs it: input, components, tasks, destruction, and the draw list,
// with a shipped level set and a turn in progress every so often.
void HeadlessFrame(benchmark::State& state) {
    BoardRig rig(RigOptions{.loadPack1 = true});
    rig.controller->m_movesMultiplier = 1000;
    rig.controller->SetLevel(0, 5);
    const Vector2Int piece = rig.board->ActivePipes().back()->index;
    long frame = 0;
    for (auto _ : state) {
        if (frame++ % 40 == 0)
            rig.board->Rotate(piece);
        headless::StepFrames(rig.engine, 1);
    }
}
BENCHMARK(HeadlessFrame);

} // namespace
