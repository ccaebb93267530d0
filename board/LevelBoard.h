#pragma once
// A level's board as the tool sees it: one (type, rotation) per cell, read from the level rows
// with every fault named by its line, and written back in the level file format.
#include "board/BoardShape.h"
#include "board/PipeRules.h"
#include "platform/core/Maths.h"

#include <memory>
#include <string>
#include <vector>

class LevelBoard {
public:
    static constexpr int ROWS = BoardShape::ROWS, COLUMNS = BoardShape::COLUMNS;
    static platform::Vector2Int Start() { return BoardShape::START; }
    static platform::Vector2Int End() { return BoardShape::END; }

    struct Cell {
        int type = 0;
        int rotation = 0;
    };
    struct Problem {
        int line; // 1-based line of the level file
        std::string message;
    };

    // The open sides at rotation 0 of each piece, by type id.
    using Kinds = std::vector<PipeRules::Connections>;

    LevelBoard() = default;
    // `kinds` null: the piece catalogue's. The board on screen passes its own catalogue, so
    // the rules turn exactly the pieces it draws.
    LevelBoard(int rows, int columns, std::shared_ptr<const Kinds> kinds = nullptr);

    // Reads element and rotation rows as a level file holds them (row r of the elements on line
    // r + 1, row r of the rotations on line elements.size() + r + 1). Faults are appended to
    // `problems`; a faulty cell reads as empty.
    static LevelBoard FromRows(const std::vector<std::string>& elements,
                               const std::vector<std::string>& rotations,
                               std::vector<Problem>& problems);
    // The checks a shipped level must pass on top of being readable: the 5 x 8 size, a piece on
    // the start cell and nothing under the source picture at (0, 0).
    std::vector<Problem> GameProblems() const;

    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }
    bool Inside(platform::Vector2Int at) const {
        return at.x >= 0 && at.y >= 0 && at.x < m_rows && at.y < m_columns;
    }
    const Cell& At(platform::Vector2Int at) const { return m_cells[at.x * m_columns + at.y]; }
    // The open sides of the piece on a cell as it lies now; nullptr for an empty cell or one
    // off the board.
    const PipeRules::Connections* PieceAt(platform::Vector2Int at) const;
    void Set(platform::Vector2Int at, Cell cell);
    // One quarter turn of the piece on a cell, the way a tap turns it.
    void Tap(platform::Vector2Int at);
    PipeRules::WalkResult Walk(platform::Vector2Int start = Start(),
                               platform::Vector2Int end = End()) const;

    // The level file: rows, rotation rows, the move count, and no line break after it.
    std::string ToFileText(int moves) const;

private:
    void Refresh(platform::Vector2Int at);

    const Kinds& KindsUsed() const;

    int m_rows = 0, m_columns = 0;
    std::shared_ptr<const Kinds> m_kinds;
    std::vector<Cell> m_cells;
    std::vector<PipeRules::Connections> m_open;
};
