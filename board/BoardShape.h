#pragma once
// The shape every level's board has: its rows and columns, the cell the water enters (through
// its top) and the cell it must flow into, just right of the bottom row and off the board.
// Cells are (row, column). The pipe board, the scene builder and the level tool all read it
// here, so they cannot disagree.
#include "platform/core/Maths.h"

struct BoardShape {
    static constexpr int ROWS = 5;
    static constexpr int COLUMNS = 8;
    static constexpr platform::Vector2Int START{1, 0};
    static constexpr platform::Vector2Int END{ROWS - 1, COLUMNS};
};
