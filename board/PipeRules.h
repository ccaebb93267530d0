#pragma once
// The board's rules on their own: how open sides turn, where water leaves a piece and the
// walk from the start cell. The pipe board and the level tool share these, so a level that the
// tool proves solvable is solvable in the game.
#include "platform/core/Maths.h"

#include <array>
#include <functional>
#include <vector>

class PipeRules {
public:
    static constexpr int CONNECTION_TOP = 0, CONNECTION_BOT = 1, CONNECTION_RIGHT = 2,
                         CONNECTION_LEFT = 3;
    using Connections = std::array<bool, 4>;

    // One quarter turn of the open sides; direction >= 0 is counter-clockwise on screen.
    static Connections RotateConnections(const Connections& c, int direction);
    // `quarterTurns` turns of RotateConnections(direction); a rotation id of a level file.
    static Connections Rotated(const Connections& c, int quarterTurns, int direction = 1);
    // The last open side other than `start`, or -1 when there is none.
    static int GetPipeEnd(const Connections& c, int start);
    // The neighbour step (row, column) of a side; (0, 0) for anything else.
    static platform::Vector2Int GetDirectionIndex(int direction);
    // The opposite side; -1 outside 0..3.
    static int GetNextConnection(int end);

    enum class WalkEnd { Solved, NoPiece, NotFacing, DeadEnd, Loop };
    struct WalkResult {
        WalkEnd end;
        // The cells the water ran through, in order, from the start cell.
        std::vector<platform::Vector2Int> path;
        // Where the walk stopped: the end cell, the empty cell, the piece that does not face
        // the water, the dead-end piece or the cell the water came back to.
        platform::Vector2Int at;
    };

    // The water walk from `start` entering by TOP. `pieceAt` returns the open sides of the
    // piece on a cell, or nullptr for none. Stops with Loop when the water enters a cell it has
    // already passed through, from any side, so every board terminates and a route never
    // uses a piece twice. DeadEnd = a piece with no exit other than its entry.
    static WalkResult Walk(const std::function<const Connections*(platform::Vector2Int)>& pieceAt,
                           platform::Vector2Int start, platform::Vector2Int end);
};
