#pragma once
// Where water can go on a board when every piece may still be turned: for each cell and side
// the water enters by, the exits its rotations offer and the fewest taps to each, and a lower
// bound on the taps still needed to reach the end cell.
#include "board/LevelBoard.h"

#include <climits>
#include <vector>

class WaterGraph {
public:
    static constexpr int UNREACHABLE = INT_MAX / 4;

    struct Exit {
        int side;  // the side the water leaves by
        int turns; // the fewest taps from the piece's current rotation that send it there
        platform::Vector2Int next;
    };

    WaterGraph(const LevelBoard& board, platform::Vector2Int end);

    const LevelBoard& Board() const { return m_board; }
    platform::Vector2Int End() const { return m_end; }
    // The distinct exits of the piece on `at` for water entering by `entry`, fewest taps first.
    const std::vector<Exit>& Exits(platform::Vector2Int at, int entry) const {
        return m_exits[size_t(State(at, entry))];
    }
    // Taps still needed from entering `at` by `entry`, ignoring that a cell carries the water
    // only once; UNREACHABLE when no turning reaches the end.
    int LowerBound(platform::Vector2Int at, int entry) const {
        return m_bound[size_t(State(at, entry))];
    }
    // Whether an exit leads the water into a piece (or the end cell) rather than out of play.
    bool Leads(const Exit& exit) const {
        return exit.next == m_end || m_board.PieceAt(exit.next) != nullptr;
    }

private:
    int State(platform::Vector2Int at, int entry) const {
        return (at.x * m_board.Columns() + at.y) * 4 + entry;
    }

    const LevelBoard& m_board;
    platform::Vector2Int m_end;
    std::vector<std::vector<Exit>> m_exits;
    std::vector<int> m_bound;
};
