/*
 * Keeps a board as two parallel row-major arrays: m_cells holds type and rotation, m_open the open
 * sides that follow from them. Set writes both through Refresh, and Tap and FromRows go through
 * Set, so the two stay in step. Walk reads the open sides by way of PieceAt, while ToFileText
 * writes the raw cells back. At and Set index without a bounds check, so callers pass cells inside
 * the board; PieceAt accepts others.
 */
#include "board/LevelBoard.h"

#include "board/PieceCatalogue.h"

#include <algorithm>
#include <utility>

// Fresh cells have type 0 and fresh sides are all closed, so the arrays already agree without a
// Refresh.
LevelBoard::LevelBoard(int rows, int columns, std::shared_ptr<const Kinds> kinds)
    : m_rows(rows), m_columns(columns), m_kinds(std::move(kinds)), m_cells(size_t(rows * columns)),
      m_open(size_t(rows * columns)) {}

const LevelBoard::Kinds& LevelBoard::KindsUsed() const {
    // Built once, on first use, and shared by the boards without kinds of their own. Entries
    // stands in type id order, so the position in this list is the type id.
    static const Kinds catalogue = [] {
        Kinds kinds;
        for (const PieceInfo& info : PieceCatalogue::Entries())
            kinds.push_back(info.connections);
        return kinds;
    }();
    return m_kinds ? *m_kinds : catalogue;
}

LevelBoard LevelBoard::FromRows(const std::vector<std::string>& elements,
                                const std::vector<std::string>& rotations,
                                std::vector<Problem>& problems) {
    // The widest row sets the width, so that every character read has a cell; shorter rows leave
    // their tail empty.
    size_t columns = 0;
    for (const auto& row : elements) {
        columns = std::max(columns, row.size());
    }
    LevelBoard board(int(elements.size()), int(columns));
    const int rotationLine0 = int(elements.size()) + 1;
    const int typeCount = int(PieceCatalogue::Entries().size());
    for (size_t r = 0; r < elements.size(); ++r) {
        const std::string& row = elements[r];
        const int line = int(r) + 1;
        if (row.size() != elements[0].size()) {
            problems.push_back({line, "row has " + std::to_string(row.size()) +
                                          " cells, the first row " +
                                          std::to_string(elements[0].size())});
        }
        // A missing row is reported once here, and its pieces are then skipped below without a
        // message for each cell.
        const std::string* rot = r < rotations.size() ? &rotations[r] : nullptr;
        if (rot == nullptr) {
            problems.push_back(
                {rotationLine0 + int(r), "rotation row " + std::to_string(r + 1) + " is missing"});
        } else if (rot->size() != row.size()) {
            problems.push_back({rotationLine0 + int(r),
                                "rotation row has " + std::to_string(rot->size()) +
                                    " cells, its element row " + std::to_string(row.size())});
        }
        for (size_t c = 0; c < row.size(); ++c) {
            const std::string column = " column " + std::to_string(c + 1);
            const char t = row[c];
            if (t < '0' || t > '9') {
                problems.push_back({line, std::string("bad character '") + t + "' at" + column});
                continue;
            }
            const int type = t - '0';
            // The catalogue has five entries, so '4' is the last digit accepted and '5' is
            // reported.
            if (type >= typeCount) {
                problems.push_back(
                    {line, "unknown type id " + std::to_string(type) + " at" + column});
                continue;
            }
            int rotation = 0;
            if (rot != nullptr && c < rot->size()) {
                const char d = (*rot)[c];
                if (d < '0' || d > '9') {
                    problems.push_back({rotationLine0 + int(r),
                                        std::string("bad character '") + d + "' at" + column});
                    continue;
                }
                // Digits 4 to 9 are kept as read rather than reduced, so ToFileText writes the
                // same digit back.
                rotation = d - '0';
            } else if (type != 0) {
                continue; // the game leaves a cell without a rotation digit empty
            }
            // An empty cell keeps its rotation digit too, which preserves it when the board is
            // written out.
            board.Set({int(r), int(c)}, {type, rotation});
        }
    }
    for (size_t r = elements.size(); r < rotations.size(); ++r) {
        problems.push_back({rotationLine0 + int(r), "rotation row without an element row"});
    }
    return board;
}

std::vector<LevelBoard::Problem> LevelBoard::GameProblems() const {
    std::vector<Problem> problems;
    if (m_rows != ROWS || m_columns != COLUMNS) {
        problems.push_back({1, "board is " + std::to_string(m_rows) + " x " +
                                   std::to_string(m_columns) + ", levels are " +
                                   std::to_string(ROWS) + " x " + std::to_string(COLUMNS)});
        // The checks below index fixed cells, which a board of another size might not have.
        return problems;
    }
    if (At(Start()).type == 0) {
        problems.push_back({Start().x + 1, "start cell (1, 0) holds no piece"});
    }
    if (At({0, 0}).type != 0) {
        problems.push_back({1, "cell (0, 0) must stay empty for the water source"});
    }
    return problems;
}

const PipeRules::Connections* LevelBoard::PieceAt(platform::Vector2Int at) const {
    // Inside must come first, because a walk can step off the board and the index would then be
    // wrong or out of range.
    if (!Inside(at) || m_cells[at.x * m_columns + at.y].type == 0) {
        return nullptr;
    }
    // Points into the board's own storage, so a later Set or Tap on this cell changes what the
    // caller sees.
    return &m_open[at.x * m_columns + at.y];
}

// Always turns the sides from rotation 0 instead of turning the previous result. A type the kinds
// do not list gets four closed sides, yet PieceAt still reports it as a piece.
void LevelBoard::Refresh(platform::Vector2Int at) {
    const Cell& cell = At(at);
    const Kinds& kinds = KindsUsed();
    m_open[at.x * m_columns + at.y] =
        cell.type <= 0 || static_cast<size_t>(cell.type) >= kinds.size()
            ? PipeRules::Connections{}
            : PipeRules::Rotated(kinds[static_cast<size_t>(cell.type)], cell.rotation);
}

void LevelBoard::Set(platform::Vector2Int at, Cell cell) {
    // Stored before Refresh, which reads the cell back from m_cells.
    m_cells[at.x * m_columns + at.y] = cell;
    Refresh(at);
}

void LevelBoard::Tap(platform::Vector2Int at) {
    const Cell cell = At(at);
    // Wraps after a full turn: 3 becomes 0, and a 7 read from a file also becomes 0, one turn on
    // from its equivalent 3.
    Set(at, {cell.type, (cell.rotation + 1) % 4});
}

PipeRules::WalkResult LevelBoard::Walk(platform::Vector2Int start, platform::Vector2Int end) const {
    return PipeRules::Walk([this](platform::Vector2Int at) { return PieceAt(at); }, start, end);
}

std::string LevelBoard::ToFileText(int moves) const {
    std::string text;
    // The first pass writes the types and the second the rotations. Each value becomes one
    // character, so it must lie in 0..9 to read back.
    for (int pass = 0; pass < 2; ++pass) {
        for (int r = 0; r < m_rows; ++r) {
            for (int c = 0; c < m_columns; ++c) {
                const Cell& cell = At({r, c});
                text += char('0' + (pass == 0 ? cell.type : cell.rotation));
            }
            text += '\n';
        }
    }
    return text + std::to_string(moves);
}
