/*
 * Makes a level by planting one route and hiding it. Make repeats Try until an attempt holds; Try
 * draws a route, lays pieces that carry water along it, adds decoys, turns route pieces at random,
 * and then lets the solver find rival routes, which it breaks by removing decoys.
 * LevelGuarantees::Faults has the last word on the board. The random draws share m_random, so
 * adding, dropping or reordering one changes the levels that later draws produce.
 */
#include "levels/generation/LevelGenerator.h"

#include "levels/Level.h"

#include "board/PieceCatalogue.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <queue>

namespace {

using platform::Vector2Int;
using PR = PipeRules;

constexpr int SIDES[4] = {PR::CONNECTION_TOP, PR::CONNECTION_BOT, PR::CONNECTION_RIGHT,
                          PR::CONNECTION_LEFT};
using Grid = std::vector<std::vector<bool>>;

// Cell (0, 0) counts as taken because the water source is drawn there.
bool Free(Vector2Int at, const Grid& used) {
    return at.x >= 0 && at.y >= 0 && at.x < LevelBoard::ROWS && at.y < LevelBoard::COLUMNS &&
           !used[size_t(at.x)][size_t(at.y)] && !(at.x == 0 && at.y == 0);
}

// Whether `to` can still be reached from `from` over free cells.
bool Reachable(Vector2Int from, Vector2Int to, const Grid& used) {
    // Starting from a copy of the used cells makes them walls, and marking a cell when it is
    // queued keeps it from being queued twice.
    Grid seen = used;
    std::queue<Vector2Int> queue;
    queue.push(from);
    seen[size_t(from.x)][size_t(from.y)] = true;
    while (!queue.empty()) {
        const Vector2Int at = queue.front();
        queue.pop();
        if (at == to) {
            return true;
        }
        for (int side : SIDES) {
            const Vector2Int next = at + PR::GetDirectionIndex(side);
            if (Free(next, seen)) {
                seen[size_t(next.x)][size_t(next.y)] = true;
                queue.push(next);
            }
        }
    }
    return false;
}

// Gives -1 when the two cells are not direct neighbours.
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
            if (open[entry] && PR::GetPipeEnd(open, entry) == exit) {
                out.push_back({type, r});
            }
        }
    }
    return out;
}

// The spare taps that keep three stars for play one tap short of perfect, under the gameplay's
// default scoring (stars from 90 % of a maximum of 35 % of the budget left).
int StarSpare(int fewest) {
    // Worked through for fewest = 10: spare 5 gives budget 15 and maxLeft 5, and 4 left is below
    // 4.5; spare 6 gives budget 16 and maxLeft 6, and 5 left reaches 5.4, so the answer is 6. The
    // loop ends because the left side grows by 1 a step and the right side by only about 0.3.
    for (int spare = 1;; ++spare) {
        const int budget = fewest + spare;
        const int maxLeft = int(std::nearbyint(0.35f * float(budget)));
        if (float(spare - 1) >= 0.9f * float(maxLeft)) {
            return spare;
        }
    }
}

} // namespace

// Draws evenly from 0 to n - 1; n must be at least 1, as it is used as a divisor.
std::uint32_t LevelGenerator::Below(std::uint32_t n) {
    // The largest multiple of n that 32 bits hold: draws above it would favour small values.
    const std::uint64_t span = std::uint64_t{1} << 32;
    // For n = 10 the remainder is 6, so limit is 4294967290 and the six draws from there up are
    // thrown away. When n is a power of two nothing is thrown away.
    const std::uint64_t limit = span - span % n;
    std::uint64_t draw = m_random();
    while (draw >= limit) {
        draw = m_random();
    }
    return static_cast<std::uint32_t>(draw % n);
}

// Both ends are included, and lo must not exceed hi. The standard leaves the algorithm of its
// distributions to each library, so under Draws::Library one seed can give different levels on
// different platforms; the other branch uses fixed arithmetic.
int LevelGenerator::Roll(int lo, int hi) {
    if (m_draws == Draws::Library) {
        return std::uniform_int_distribution<int>(lo, hi)(m_random);
    }
    return lo + static_cast<int>(Below(static_cast<std::uint32_t>(hi - lo + 1)));
}

float LevelGenerator::Chance() {
    if (m_draws == Draws::Library) {
        return std::uniform_real_distribution<float>(0, 1)(m_random);
    }
    return static_cast<float>(m_random() >> 8) / 16777216.0f; // 24 bits: exact in a float
}

template <class T> void LevelGenerator::Shuffle(std::vector<T>& items) {
    if (m_draws == Draws::Library) {
        std::shuffle(items.begin(), items.end(), m_random);
        return;
    }
    // Fisher-Yates from the back: item i - 1 swaps with one of the first i items, itself included,
    // which makes all orders equally likely. Lists of 0 or 1 items use no draw.
    for (std::size_t i = items.size(); i > 1; --i) {
        std::swap(items[i - 1], items[Below(static_cast<std::uint32_t>(i))]);
    }
}

int LevelGenerator::Budget(int moves, float multiplier) {
    return Level::MoveBudget(moves, multiplier);
}

// Turns a solution length into the move count stored with the level. For fewest = 10, 3 forks,
// difficulty 1 and multiplier 1, the stars and the forks both ask for 6 spare taps, so the target
// is 16. The multiplier must be above 0, as it divides here and the budget must grow with the
// moves.
int LevelGenerator::MovesFor(int fewest, int forks, float difficulty, float multiplier) {
    const float t = (std::clamp(difficulty, 1.0f, 10.0f) - 1) / 9;
    // Two taps to try a fork at first, one at the hardest; never fewer than the stars need.
    const int spare = std::max(StarSpare(fewest), int(std::ceil((2 - t) * float(forks))));
    int moves = std::max(0, int(std::ceil(float(fewest + spare) / multiplier)));
    // The division is only a first estimate; this loop makes up for whatever rounding
    // Level::MoveBudget applies.
    while (Budget(moves, multiplier) < fewest + spare) {
        ++moves;
    }
    return moves;
}

// Both lengths count cells, with the start and the last cell included.
std::optional<std::vector<Vector2Int>> LevelGenerator::Route(int minLength, int maxLength) {
    const Vector2Int start = LevelBoard::Start();
    const Vector2Int last{LevelBoard::ROWS - 1, LevelBoard::COLUMNS - 1};
    Grid used(LevelBoard::ROWS, std::vector<bool>(LevelBoard::COLUMNS, false));
    std::vector<Vector2Int> route{start};
    used[size_t(start.x)][size_t(start.y)] = true;
    int steps = 0;
    // A randomised depth-first walk; a budget of steps keeps a bad start from taking long.
    std::function<bool()> extend = [&]() -> bool {
        // Once the steps are spent, further calls fail at once, so the whole recursion unwinds and
        // Route gives nothing.
        if (++steps > 4000) {
            return false;
        }
        const Vector2Int at = route.back();
        // Arriving too early counts as a dead end: the caller takes this cell back and tries a
        // longer way round.
        if (at == last) {
            return int(route.size()) >= minLength;
        }
        if (int(route.size()) >= maxLength) {
            return false;
        }
        std::vector<int> sides(SIDES, SIDES + 4);
        Shuffle(sides);
        for (int side : sides) {
            const Vector2Int next = at + PR::GetDirectionIndex(side);
            if (!Free(next, used)) {
                continue;
            }
            // The row and column distance is the fewest cells still needed, so a step that cannot
            // finish within maxLength is cut off early. From (2, 0) to (4, 7) it is 2 + 7 = 9.
            const int left = std::abs(last.x - next.x) + std::abs(last.y - next.y);
            if (int(route.size()) + 1 + left > maxLength) {
                continue;
            }
            used[size_t(next.x)][size_t(next.y)] = true;
            route.push_back(next);
            // The cell is marked used before this test, so the search sees the grid as the route
            // leaves it. Without the test the walk could waste its steps in a pocket it has closed
            // off itself.
            if ((next == last || Reachable(next, last, used)) && extend()) {
                return true;
            }
            // Undoes the step completely, so the next side is tried on the same route and grid.
            route.pop_back();
            used[size_t(next.x)][size_t(next.y)] = false;
        }
        return false;
    };
    if (extend()) {
        return route;
    }
    return std::nullopt;
}

// Needs the route's pieces already on the board, because it reads their types to find where they
// could send the water.
void LevelGenerator::PlaceDecoys(LevelBoard& board, const std::vector<Vector2Int>& route, float t) {
    auto pick = [&]() {
        const float roll = Chance();
        // The limits are cumulative: 40 % corners, 25 % straights, 27 % tees and 8 % crosses.
        return roll < 0.4f    ? PieceCatalogue::CORNER
               : roll < 0.65f ? PieceCatalogue::STRAIGHT
               : roll < 0.92f ? PieceCatalogue::TEE
                              : PieceCatalogue::CROSS;
    };
    auto empty = [&](Vector2Int at) {
        return board.Inside(at) && board.At(at).type == 0 && !(at.x == 0 && at.y == 0);
    };
    // Where the route pieces' other rotations point: decoys there tempt the water off.
    std::vector<Vector2Int> tempting;
    // The water enters the start cell from above, where the source lies.
    int entry = PR::CONNECTION_TOP;
    for (size_t i = 0; i < route.size(); ++i) {
        const auto& cell = board.At(route[i]);
        const auto& open = PieceCatalogue::Entries()[cell.type].connections;
        for (int k = 0; k < 4; ++k) {
            const auto turned = PR::Rotated(open, k);
            const int side = turned[entry] ? PR::GetPipeEnd(turned, entry) : -1;
            // A side of -1 is swapped for 0 only to keep the direction lookup valid; the side >= 0
            // test below then discards the position.
            const Vector2Int at = route[i] + PR::GetDirectionIndex(side < 0 ? 0 : side);
            if (side >= 0 && empty(at) &&
                std::find(tempting.begin(), tempting.end(), at) == tempting.end()) {
                tempting.push_back(at);
            }
        }
        const Vector2Int next = i + 1 < route.size() ? route[i + 1] : LevelBoard::End();
        // Follows the planted path: water leaving by the right side enters the next cell by its
        // left.
        entry = PR::GetNextConnection(SideTowards(route[i], next));
    }
    Shuffle(tempting);
    const float share = 0.35f + 0.5f * t;
    std::vector<Vector2Int> placed;
    for (const Vector2Int& at : tempting) {
        // The first position is taken without a draw, so one decoy is placed whenever a tempting
        // cell exists. The others follow with a chance of 35 % at the gentlest and 85 % at the
        // hardest.
        if (placed.empty() || Chance() < share) {
            // Braces evaluate from left to right, so the piece is drawn before its rotation with
            // every compiler; plain function arguments would not promise that.
            board.Set(at, {pick(), Roll(0, 3)});
            placed.push_back(at);
        }
    }
    // Wrong branches: runs of pieces away from a tempting decoy, longer on harder levels.
    const int branches = 1 + int(std::lround(t * 2));
    // With nothing placed, Roll would get the range 0 to -1, hence the second condition.
    for (int b = 0; b < branches && !placed.empty(); ++b) {
        Vector2Int at = placed[size_t(Roll(0, int(placed.size()) - 1))];
        // 2 to 3 further pieces at the gentlest, 2 to 5 at the hardest. They are not added to
        // `placed`, so each branch starts at a tempting decoy.
        const int length = Roll(2, 3 + int(std::lround(t * 2)));
        for (int step = 0; step < length; ++step) {
            std::vector<Vector2Int> options;
            for (int side : SIDES) {
                if (empty(at + PR::GetDirectionIndex(side))) {
                    options.push_back(at + PR::GetDirectionIndex(side));
                }
            }
            // A branch that is boxed in just ends short.
            if (options.empty()) {
                break;
            }
            at = options[size_t(Roll(0, int(options.size()) - 1))];
            board.Set(at, {pick(), Roll(0, 3)});
        }
    }
}

std::optional<LevelGenerator::Result> LevelGenerator::Try(const Settings& settings) {
    const float d = std::clamp(settings.difficulty, 1.0f, 10.0f);
    const float t = (d - 1) / 9; // 0 at the gentlest, 1 at the hardest
    // The shortest route has 11 cells.
    const int minLength = 11 + int(std::lround(t * 12));
    // Difficulty 1 gives routes of 11 to 13 cells, 5.5 gives 17 to 21 and 10 gives 23 to 29.
    const int maxLength = minLength + 2 + int(std::lround(t * 4));
    const float junctions = 0.1f + 0.4f * t;
    const float scrambled = 0.3f + 0.7f * t;

    const auto route = Route(minLength, maxLength);
    if (!route) {
        return std::nullopt;
    }
    LevelBoard board(LevelBoard::ROWS, LevelBoard::COLUMNS);
    int entry = PR::CONNECTION_TOP;
    for (size_t i = 0; i < route->size(); ++i) {
        const Vector2Int at = (*route)[i];
        // The last route cell has no successor; its water has to leave the board to the right.
        const int exit =
            i + 1 < route->size() ? SideTowards(at, (*route)[i + 1]) : PR::CONNECTION_RIGHT;
        std::vector<Choice> plain, fancy;
        for (const auto& c : Carriers(entry, exit)) {
            (c.type <= PieceCatalogue::STRAIGHT ? plain : fancy).push_back(c);
        }
        // Pieces beyond the corner and the straight are used with the chance `junctions`, or
        // without a draw when no plain piece fits.
        const auto& pool =
            !fancy.empty() && (plain.empty() || Chance() < junctions) ? fancy : plain;
        const Choice choice = pool[size_t(Roll(0, int(pool.size()) - 1))];
        board.Set(at, {choice.type, choice.rotation});
        entry = PR::GetNextConnection(exit);
    }
    PlaceDecoys(board, *route, t);
    // Only rotations change here, never types, so the planted route can still be restored by taps.
    // A draw may hit the old rotation, which leaves that piece as it was.
    for (const Vector2Int& at : *route) {
        if (Chance() < scrambled) {
            board.Set(at, {board.At(at).type, Roll(0, 3)});
        }
    }

    // Repair: drop decoys the water cannot reach and decoys on any other route the budget
    // would open, until the planted route is the only one; a shortcut through the route's own
    // pieces cannot be mended and ends the try.
    Result result;
    // Each pass measures afresh, since removing a decoy can change the forks, hence the budget,
    // hence which rival routes are affordable.
    for (int repair = 0; repair < 12; ++repair) {
        result.traits = LevelTraits::Measure(board, *route);
        for (const Vector2Int& at : result.traits.unreachable) {
            board.Set(at, {});
        }
        const auto solution =
            LevelSolver::Solve(board, LevelBoard::Start(), LevelBoard::End(), 200000);
        if (!solution) {
            return std::nullopt;
        }
        // Measured a second time because the unreachable decoys are gone now and MovesFor needs
        // the present fork count.
        result.traits = LevelTraits::Measure(board, *route);
        result.fewest = solution->turns;
        result.moves = MovesFor(solution->turns, result.traits.forks, d, settings.movesMultiplier);
        result.budget = Budget(result.moves, settings.movesMultiplier);
        const auto routes = LevelSolver::Routes(board, result.budget, 4, LevelBoard::Start(),
                                                LevelBoard::End(), 200000);
        const auto other = std::find_if(routes.begin(), routes.end(),
                                        [&](const auto& r) { return r.route != *route; });
        if (other == routes.end()) {
            break;
        }
        std::vector<Vector2Int> offRoute;
        for (const Vector2Int& at : other->route) {
            if (std::find(route->begin(), route->end(), at) == route->end()) {
                offRoute.push_back(at);
            }
        }
        // The rival route runs over planted cells alone, and emptying one of those would break the
        // planted route too.
        if (offRoute.empty()) {
            return std::nullopt;
        }
        // One missing cell is enough to cut the rival route; the next pass checks what remains.
        board.Set(offRoute[size_t(Roll(0, int(offRoute.size()) - 1))], {});
    }
    // Boards that need fewer than two taps are turned down as well as those with faults.
    if (result.fewest < 2 || !LevelGuarantees::Faults(board, *route, result.budget, d).empty()) {
        return std::nullopt;
    }
    result.effort = FollowTheWaterTaps(board);
    result.difficulty = d;
    result.route = *route;
    result.text = board.ToFileText(result.moves);
    // Moved last, because the effort and the text above still read the board.
    result.board = std::move(board);
    return result;
}

// Attempts differ because each goes on from where the last left the random sequence. After 2000
// failures the caller gets nothing and must cope with that.
std::optional<LevelGenerator::Result> LevelGenerator::Make(const Settings& settings) {
    for (int attempt = 0; attempt < 2000; ++attempt) {
        if (auto result = Try(settings)) {
            return result;
        }
    }
    return std::nullopt;
}

// Runs from 1 at difficulty 1 to 6 at difficulty 10; 5.5 gives t = 0.5, and 2.5 rounds up to 3, so
// 4.
int LevelGuarantees::MinForks(float difficulty) {
    const float t = (std::clamp(difficulty, 1.0f, 10.0f) - 1) / 9;
    return 1 + int(std::lround(t * 5));
}

std::vector<std::string> LevelGuarantees::Faults(const LevelBoard& board,
                                                 const LevelSolver::Route& planted, int budget,
                                                 float difficulty) {
    std::vector<std::string> faults;
    const auto routes = LevelSolver::Routes(board, budget, 2);
    if (routes.empty()) {
        faults.push_back("no route is open within the budget");
        // Returns early because the checks below read routes[0].
        return faults;
    }
    if (routes.size() > 1) {
        faults.push_back("more than one route solves the board within the budget (" +
                         std::to_string(routes[0].turns) + " and " +
                         std::to_string(routes[1].turns) + " turns)");
    }
    if (routes[0].route != planted) {
        faults.push_back("the cheapest route is not the planted one");
    }
    const LevelTraits traits = LevelTraits::Measure(board, planted);
    if (traits.forks < MinForks(difficulty)) {
        faults.push_back("only " + std::to_string(traits.forks) + " forks, at least " +
                         std::to_string(MinForks(difficulty)) + " wanted");
    }
    // At least half of the decoys must be tempting: of 5, 2 fail (4 < 5) and 3 pass. Doubling
    // avoids the rounding of an integer division.
    if (2 * traits.tempting < traits.decoys) {
        faults.push_back("only " + std::to_string(traits.tempting) + " of " +
                         std::to_string(traits.decoys) + " decoys sit where the route can turn");
    }
    if (traits.longestWrong < MIN_WRONG_BRANCH) {
        faults.push_back("no wrong branch runs " + std::to_string(MIN_WRONG_BRANCH) + " pieces");
    }
    if (!traits.unreachable.empty()) {
        faults.push_back(std::to_string(traits.unreachable.size()) +
                         " decoys the water can never reach");
    }
    return faults;
}

// Compares only the area both boards share. Rotations count modulo 4, so 5 equals 1, but they are
// compared as numbers: the same piece at 0 and at 2 is a difference even if it opens the same
// sides.
int LevelGuarantees::DifferentCells(const LevelBoard& a, const LevelBoard& b) {
    int different = 0;
    for (int r = 0; r < std::min(a.Rows(), b.Rows()); ++r) {
        for (int c = 0; c < std::min(a.Columns(), b.Columns()); ++c) {
            const auto &x = a.At({r, c}), &y = b.At({r, c});
            different += x.type != y.type || x.rotation % 4 != y.rotation % 4 ? 1 : 0;
        }
    }
    return different;
}
