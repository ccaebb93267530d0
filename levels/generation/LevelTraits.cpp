/*
 * Measures a level in two ways. Measure walks the planted route over a WaterGraph, which knows
 * what each piece could do at any rotation, and sends a depth-first search down the decoys the
 * route can open into, so one walk yields forks, tempting decoys and branch lengths.
 * FollowTheWaterTaps works on actual rotations instead: it taps pieces on its own copy of the
 * board and backtracks along an explicit path, counting taps until the water meets the end cell.
 */
#include "levels/generation/LevelTraits.h"

#include "board/PieceCatalogue.h"
#include "levels/generation/WaterGraph.h"

#include <algorithm>
#include <functional>

using platform::Vector2Int;
using PR = PipeRules;

namespace {

// Branches deeper than this count as long enough and are not followed further.
constexpr int BRANCH_DEPTH = 8;

} // namespace

LevelTraits LevelTraits::Measure(const LevelBoard& board, const LevelSolver::Route& planted) {
    const WaterGraph graph(board, LevelBoard::End());
    const int columns = board.Columns();
    // -1 marks a cell off the route, so a piece with -1 is a decoy. The index also tells pieces
    // ahead from pieces already passed.
    std::vector<int> order(size_t(board.Rows() * columns), -1); // position on the planted route
    for (size_t i = 0; i < planted.size(); ++i) {
        order[size_t(planted[i].x * columns + planted[i].y)] = int(i);
    }
    auto id = [&](Vector2Int at) { return size_t(at.x * columns + at.y); };
    auto isDecoy = [&](Vector2Int at) { return board.PieceAt(at) != nullptr && order[id(at)] < 0; };

    LevelTraits traits;
    std::vector<char> tempting(order.size(), 0), reached(order.size(), 0),
        onBranch(order.size(), 0);
    // The longest run of decoys the water can take from (at, entry), at most BRANCH_DEPTH.
    std::function<int(Vector2Int, int, int)> branch = [&](Vector2Int at, int entry, int depth) {
        // Marked before the depth test, so a piece at the cap still counts as reached though its
        // exits are not followed.
        reached[id(at)] = 1;
        if (depth >= BRANCH_DEPTH) {
            return depth;
        }
        onBranch[id(at)] = 1;
        int longest = depth;
        for (const auto& exit : graph.Exits(at, entry)) {
            if (isDecoy(exit.next) && !onBranch[id(exit.next)]) {
                longest = std::max(longest,
                                   branch(exit.next, PR::GetNextConnection(exit.side), depth + 1));
            }
        }
        // Cleared on the way back, since the mark guards only the current branch; another branch
        // may run through the same piece and be longer.
        onBranch[id(at)] = 0;
        return longest;
    };

    int entry = PR::CONNECTION_TOP;
    for (size_t i = 0; i < planted.size(); ++i) {
        const Vector2Int at = planted[i];
        const Vector2Int next = i + 1 < planted.size() ? planted[i + 1] : LevelBoard::End();
        int leads = 0, nextEntry = -1;
        for (const auto& exit : graph.Exits(at, entry)) {
            if (exit.next == next) {
                nextEntry = PR::GetNextConnection(exit.side);
            }
            // Of the route's own pieces only those ahead count, as the water cannot run back into
            // its path: at i = 3 an exit to piece 7 is a lead, one to piece 2 is not. PieceAt
            // comes first, so order is read only where a piece lies.
            const bool later = exit.next == LevelBoard::End() ||
                               (board.PieceAt(exit.next) && order[id(exit.next)] > int(i));
            if (later || isDecoy(exit.next)) {
                ++leads;
            }
            if (isDecoy(exit.next)) {
                tempting[id(exit.next)] = 1;
                traits.longestWrong = std::max(
                    traits.longestWrong, branch(exit.next, PR::GetNextConnection(exit.side), 1));
            }
        }
        traits.forks += leads >= 2 ? 1 : 0;
        if (nextEntry < 0) {
            break; // the planted route is not open here; nothing beyond is measured
        }
        entry = nextEntry;
    }
    for (int r = 0; r < board.Rows(); ++r) {
        for (int c = 0; c < columns; ++c) {
            if (!isDecoy({r, c})) {
                continue;
            }
            ++traits.decoys;
            traits.tempting += tempting[id({r, c})];
            if (!reached[id({r, c})]) {
                traits.unreachable.push_back({r, c});
            }
        }
    }
    return traits;
}

int FollowTheWaterTaps(const LevelBoard& start, int limit) {
    LevelBoard board = start;
    struct Frame {
        Vector2Int at;
        int entry;
        int shown; // rotations of this piece looked at so far, the current one included
    };
    std::vector<char> onPath(size_t(board.Rows() * board.Columns()), 0);
    auto id = [&](Vector2Int at) { return size_t(at.x * board.Columns() + at.y); };
    // The limit also stands for "no way found", here and when the path runs empty.
    if (board.PieceAt(LevelBoard::Start()) == nullptr) {
        return limit;
    }
    std::vector<Frame> path{{LevelBoard::Start(), PR::CONNECTION_TOP, 1}};
    onPath[id(LevelBoard::Start())] = 1;
    int taps = 0;
    // Turns the piece on top of the path on; a piece that has shown every rotation is given up
    // and the one before it turned on instead.
    auto turnOn = [&]() {
        while (!path.empty()) {
            Frame& top = path.back();
            // With a period of 4 a piece gets three taps, shown going from 1 to 4, and is then
            // dropped; a period of 1 gets none. Dropping it frees its cell, so a later try may
            // enter it from another side.
            if (top.shown < PieceCatalogue::Period(board.At(top.at).type)) {
                board.Tap(top.at);
                ++taps;
                ++top.shown;
                return;
            }
            onPath[id(top.at)] = 0;
            path.pop_back();
        }
    };
    while (!path.empty() && taps < limit) {
        const Frame& top = path.back();
        const auto& open = *board.PieceAt(top.at);
        const int exit = open[top.entry] ? PR::GetPipeEnd(open, top.entry) : -1;
        if (exit < 0) {
            turnOn();
            continue;
        }
        const Vector2Int next = top.at + PR::GetDirectionIndex(exit);
        // Tested before PieceAt, so arrival does not depend on a piece lying on the end cell.
        if (next == LevelBoard::End()) {
            return taps;
        }
        if (board.PieceAt(next) == nullptr || onPath[id(next)]) {
            turnOn();
            continue;
        }
        onPath[id(next)] = 1;
        path.push_back({next, PR::GetNextConnection(exit), 1});
    }
    return limit;
}
