/*
 * Computes turns, exits and the water's route from open-side flags alone, without touching scene
 * objects. Sides are indices 0 to 3 into a Connections array, and -1 stands for no side. Walk ties
 * the helpers together: GetPipeEnd picks the exit, GetDirectionIndex steps to the neighbour, and
 * GetNextConnection turns the exit into the side by which the neighbour is entered.
 */
#include "board/PipeRules.h"

#include <set>
#include <utility>

// Each open side is moved through a table to its new place. A corner open at TOP and RIGHT, turned
// counter-clockwise, becomes open at LEFT and TOP. The two tables must stay inverses of each
// other, or turning back would not restore a piece.
PipeRules::Connections PipeRules::RotateConnections(const Connections& c, int direction) {
    // Image of TOP, BOT, RIGHT, LEFT under one quarter turn.
    static constexpr std::array<int, 4> CCW{CONNECTION_LEFT, CONNECTION_RIGHT, CONNECTION_TOP,
                                            CONNECTION_BOT};
    static constexpr std::array<int, 4> CW{CONNECTION_RIGHT, CONNECTION_LEFT, CONNECTION_BOT,
                                           CONNECTION_TOP};
    const auto& table = direction >= 0 ? CCW : CW;
    Connections out{};
    for (int side = 0; side < 4; ++side) {
        if (c[side]) {
            out[table[side]] = true;
        }
    }
    return out;
}

PipeRules::Connections PipeRules::Rotated(const Connections& c, int quarterTurns, int direction) {
    Connections out = c;
    for (int i = 0; i < quarterTurns; ++i) {
        out = RotateConnections(out, direction);
    }
    return out;
}

// The highest open index wins, so the side numbering decides the route through branching pieces: a
// tee open at TOP, BOT and RIGHT, entered by TOP, sends the water out by RIGHT and never by BOT.
int PipeRules::GetPipeEnd(const Connections& c, int start) {
    int end = -1;
    for (int side = 0; side < 4; ++side) {
        if (c[side] && side != start) {
            end = side;
        }
    }
    return end;
}

platform::Vector2Int PipeRules::GetDirectionIndex(int direction) {
    switch (direction) {
    case CONNECTION_TOP:
        return {-1, 0};
    case CONNECTION_BOT:
        return {1, 0};
    case CONNECTION_RIGHT:
        return {0, 1};
    case CONNECTION_LEFT:
        return {0, -1};
    default:
        return {0, 0};
    }
}

int PipeRules::GetNextConnection(int end) {
    static constexpr std::array<int, 4> OPPOSITE{1, 0, 3, 2};
    return end >= 0 && end < 4 ? OPPOSITE[end] : -1;
}

PipeRules::WalkResult
PipeRules::Walk(const std::function<const Connections*(platform::Vector2Int)>& pieceAt,
                platform::Vector2Int start, platform::Vector2Int end) {
    WalkResult result{WalkEnd::NoPiece, {}, start};
    const Connections* current = pieceAt(start);
    if (current == nullptr) {
        return result;
    }
    platform::Vector2Int index = start;
    int entry = CONNECTION_TOP;
    // Water that comes back to a piece it has run through has not reached the cactus, from
    // whichever side it returns: every piece carries the water once.
    std::set<std::pair<int, int>> seen;
    while (true) {
        result.at = index;
        // Tested before the facing check, so coming back to a used cell reports Loop even if that
        // side is closed.
        if (!seen.insert({index.x, index.y}).second) {
            result.end = WalkEnd::Loop;
            return result;
        }
        if (!(*current)[entry]) {
            result.end = WalkEnd::NotFacing;
            return result;
        }
        // Added only after the facing check: a piece that turns the water away is not in the path,
        // while a dead-end piece is.
        result.path.push_back(index);
        const int exit = GetPipeEnd(*current, entry);
        if (exit < 0) {
            result.end = WalkEnd::DeadEnd;
            return result;
        }
        const platform::Vector2Int next = index + GetDirectionIndex(exit);
        // The end cell is compared before pieceAt is asked, so it needs no piece of its own.
        if (next == end) {
            result.end = WalkEnd::Solved;
            result.at = next;
            return result;
        }
        const Connections* nextPiece = pieceAt(next);
        if (nextPiece == nullptr) {
            result.end = WalkEnd::NoPiece;
            result.at = next;
            return result;
        }
        entry = GetNextConnection(exit);
        index = next;
        current = nextPiece;
    }
}
