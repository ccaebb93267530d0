/*
 * Builds a random level around a planted solution. `Route` walks a path over free cells, `Make`
 * lays pieces on it that carry the water from cell to cell, scatters decoys beside it and then
 * scrambles rotations. `LevelSolver` measures the outcome, and boards outside the difficulty's
 * range of turns are thrown away and tried again. The move budget comes from the solver's count,
 * so it can only be set after the last piece is placed. Every draw advances one random engine, so
 * each level depends on those made before it.
 */
#include "tools/levels/LevelGenerator.h"

#include "levels/Level.h"

#include "scene/PieceCatalogue.h"
#include "tools/levels/LevelSolver.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <queue>

namespace {

using platform::Vector2Int;
using PR = PipeRules;

// `Route` shuffles a copy of this list; the other loops take it in this order.
constexpr int SIDES[4] = {PR::CONNECTION_TOP, PR::CONNECTION_BOT, PR::CONNECTION_RIGHT,
                          PR::CONNECTION_LEFT};

// `x` is the row and `y` the column. The bounds are tested before `used` is indexed, and the
// corner (0, 0) is refused even when unmarked, so neither a route nor a search enters it.
bool Free(Vector2Int at, const std::vector<std::vector<bool>>& used) {
    return at.x >= 0 && at.y >= 0 && at.x < LevelBoard::ROWS && at.y < LevelBoard::COLUMNS &&
           !used[at.x][at.y] && !(at.x == 0 && at.y == 0);
}

// Whether `to` can still be reached from `from` over free cells.
bool Reachable(Vector2Int from, Vector2Int to, const std::vector<std::vector<bool>>& used) {
    // Starts from a copy of `used`, so route cells act as walls and the caller's grid stays
    // untouched. Cells are marked when queued, not when taken out, so none is queued twice.
    std::vector<std::vector<bool>> seen = used;
    std::queue<Vector2Int> queue;
    queue.push(from);
    seen[from.x][from.y] = true;
    while (!queue.empty()) {
        const Vector2Int at = queue.front();
        queue.pop();
        if (at == to) {
            return true;
        }
        for (int side : SIDES) {
            const Vector2Int next = at + PR::GetDirectionIndex(side);
            if (Free(next, seen)) {
                seen[next.x][next.y] = true;
                queue.push(next);
            }
        }
    }
    return false;
}

// Gives -1 when the cells are not neighbours. Consecutive route cells are one step apart, so
// `Make` can use the answer as a side directly.
int SideTowards(Vector2Int from, Vector2Int to) {
    for (int side : SIDES) {
        if (from + PR::GetDirectionIndex(side) == to) {
            return side;
        }
    }
    return -1;
}

struct Choice {
    int type, rotation;
};

// Every piece and rotation that sends water entering by `entry` out by `exit`.
std::vector<Choice> Carriers(int entry, int exit) {
    std::vector<Choice> out;
    // Type 0 is the empty cell, so the search starts at 1.
    for (int type = 1; type < int(PieceCatalogue::Entries().size()); ++type) {
        for (int r = 0; r < PieceCatalogue::Period(type); ++r) {
            const auto open = PR::Rotated(PieceCatalogue::Entries()[type].connections, r);
            // `open[entry]` must come first: a piece closed on that side takes no water, and its
            // pipe end is not asked for.
            if (open[entry] && PR::GetPipeEnd(open, entry) == exit) {
                out.push_back({type, r});
            }
        }
    }
    return out;
}

} // namespace

int LevelGenerator::Budget(int moves, float multiplier) {
    return Level::MoveBudget(moves, multiplier);
}

// Both limits count cells, with the start and the last cell included. Gives none when 200 walks
// all fail.
std::optional<std::vector<Vector2Int>> LevelGenerator::Route(int minLength, int maxLength) {
    const Vector2Int start = LevelBoard::Start();
    const Vector2Int last{LevelBoard::ROWS - 1, LevelBoard::COLUMNS - 1};
    // A randomised depth-first walk; a budget of steps keeps a bad start from taking long.
    for (int attempt = 0; attempt < 200; ++attempt) {
        std::vector<std::vector<bool>> used(LevelBoard::ROWS,
                                            std::vector<bool>(LevelBoard::COLUMNS, false));
        std::vector<Vector2Int> route{start};
        used[start.x][start.y] = true;
        int steps = 0;
        std::function<bool()> extend = [&]() -> bool {
            // The count is shared by the whole recursion, so once it passes 20000 every deeper
            // call fails at once and the walk unwinds to a new attempt.
            if (++steps > 20000) {
                return false;
            }
            const Vector2Int at = route.back();
            // The last cell always ends the walk. Reached too early, it counts as a failure and
            // the caller backs out to look for a longer way round.
            if (at == last) {
                return int(route.size()) >= minLength;
            }
            if (int(route.size()) >= maxLength) {
                return false;
            }
            std::vector<int> sides(SIDES, SIDES + 4);
            std::shuffle(sides.begin(), sides.end(), m_random);
            for (int side : sides) {
                const Vector2Int next = at + PR::GetDirectionIndex(side);
                if (!Free(next, used)) {
                    continue;
                }
                // Short routes head for the cactus; long ones are let wander.
                const int left = std::abs(last.x - next.x) + std::abs(last.y - next.y);
                // `left` is the fewest steps still to go from `next`, and the 1 counts `next`
                // itself. With 10 cells placed and a limit of 12, `next` may be at most one step
                // from the last cell.
                if (int(route.size()) + 1 + left > maxLength) {
                    continue;
                }
                used[next.x][next.y] = true;
                route.push_back(next);
                // `next` is marked before the search, so the rest of the route has to get by
                // without it. This drops walks that have shut themselves off from the last cell
                // before steps are spent on them.
                if ((next == last || Reachable(next, last, used)) && extend()) {
                    return true;
                }
                route.pop_back();
                used[next.x][next.y] = false;
            }
            return false;
        };
        if (extend()) {
            return route;
        }
    }
    return std::nullopt;
}

std::optional<LevelGenerator::Result> LevelGenerator::Make(const Settings& settings) {
    const float d = std::clamp(settings.difficulty, 1.0f, 10.0f);
    // Every setting below is scaled by `t`. Difficulty 5.5 gives 0.5: routes of 18 to 22 cells, 10
    // to 15 fewest turns, three quarters of the fewest as slack and 2 bonus moves.
    const float t = (d - 1) / 9; // 0 at the gentlest, 1 at the hardest
    // The shortest route has 11 cells.
    const int minLength = 11 + int(std::lround(t * 14));
    const int maxLength = minLength + 1 + int(std::lround(t * 6));
    const float decoys = 0.08f + 0.72f * t;
    const float junctions = 0.45f * t;
    // Gentle levels leave most of the route in place; hard ones turn every piece.
    const float scrambled = 0.25f + 0.75f * t;
    const int minFewest = 2 + int(std::lround(t * 16));
    const int maxFewest = 5 + int(std::lround(t * 20));
    // Spare moves as a share of the fewest turns, plus a few for the first levels. Even the
    // hardest keeps half, so a perfect game still earns every star.
    const float slack = 1.0f - 0.5f * t;
    const int bonus = int(std::lround(3 * (1 - t)));

    for (int attempt = 0; attempt < 500; ++attempt) {
        const auto route = Route(minLength, maxLength);
        if (!route) {
            continue;
        }
        LevelBoard board(LevelBoard::ROWS, LevelBoard::COLUMNS);
        std::vector<std::vector<bool>> onRoute(LevelBoard::ROWS,
                                               std::vector<bool>(LevelBoard::COLUMNS, false));
        // The water enters the first cell from the top, as the solver assumes, and must leave the
        // last one by its right side.
        int entry = PR::CONNECTION_TOP;
        for (size_t i = 0; i < route->size(); ++i) {
            const Vector2Int at = (*route)[i];
            onRoute[at.x][at.y] = true;
            const int exit =
                i + 1 < route->size() ? SideTowards(at, (*route)[i + 1]) : PR::CONNECTION_RIGHT;
            auto carriers = Carriers(entry, exit);
            // Plain pieces first; tees and crosses that happen to carry the water make a route
            // harder to read.
            std::vector<Choice> plain, fancy;
            for (const auto& c : carriers) {
                (c.type <= PieceCatalogue::STRAIGHT ? plain : fancy).push_back(c);
            }
            // The chance is drawn only when both kinds can carry the water; otherwise the kind
            // that can is used.
            const auto& pool =
                !fancy.empty() && (plain.empty() || Chance() < junctions) ? fancy : plain;
            const Choice pick = pool[size_t(Roll(0, int(pool.size()) - 1))];
            board.Set(at, {pick.type, pick.rotation});
            // Leaving by one side means entering the next cell by the opposite one, so this links
            // each piece to the one before.
            entry = PR::GetNextConnection(exit);
        }
        for (int r = 0; r < LevelBoard::ROWS; ++r) {
            for (int c = 0; c < LevelBoard::COLUMNS; ++c) {
                if (onRoute[r][c] || (r == 0 && c == 0) || Chance() >= decoys) {
                    continue;
                }
                // Decoys lean towards the pieces the route uses, so they do not stand out.
                const float roll = Chance();
                // Works out at 45% corners, 30% straights, 20% tees and 5% crosses.
                const int type = roll < 0.45f   ? PieceCatalogue::CORNER
                                 : roll < 0.75f ? PieceCatalogue::STRAIGHT
                                 : roll < 0.95f ? PieceCatalogue::TEE
                                                : PieceCatalogue::CROSS;
                board.Set({r, c}, {type, 0});
            }
        }
        for (int r = 0; r < LevelBoard::ROWS; ++r) {
            for (int c = 0; c < LevelBoard::COLUMNS; ++c) {
                const auto cell = board.At({r, c});
                // Decoys are always turned, route pieces only with chance `scrambled`. The roll
                // replaces the rotation and may land on the old one, so the turns needed are
                // unknown until the board is solved.
                if (cell.type != 0 && (!onRoute[r][c] || Chance() < scrambled)) {
                    board.Set({r, c}, {cell.type, Roll(0, 3)});
                }
            }
        }
        // Decoys can open a cheaper way than the planted route, so the turns are measured on the
        // finished board instead of being added up along the route.
        const auto solution = LevelSolver::Solve(board);
        if (!solution || solution->turns < minFewest || solution->turns > maxFewest) {
            continue;
        }
        Result result;
        result.fewest = solution->turns;
        // At difficulty 10 a board of 20 turns gets 20 + 10 + 0 = 30. At difficulty 1 one of 3
        // turns gets 3 + 3 + 3 = 9.
        const int wanted =
            result.fewest + std::max(1, int(std::ceil(slack * float(result.fewest)))) + bonus;
        // The file stores moves before the multiplier, so the target is divided by it and rounded
        // up: 9 at a multiplier of 2 gives 5 moves and a budget of 10. The multiplier must be
        // above zero.
        result.moves = int(std::ceil(float(wanted) / settings.movesMultiplier));
        result.budget = Budget(result.moves, settings.movesMultiplier);
        // Rounding in the budget must not leave fewer moves than the solution takes.
        while (result.budget < result.fewest) {
            result.budget = Budget(++result.moves, settings.movesMultiplier);
        }
        // The text has to be written before the board is moved into the result.
        result.text = board.ToFileText(result.moves);
        result.board = std::move(board);
        return result;
    }
    return std::nullopt;
}
