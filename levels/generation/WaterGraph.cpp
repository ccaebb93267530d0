/*
 * Prepares two tables once, so that searches look up answers instead of turning pieces: the exits
 * for each cell and entry side, then a lower bound from each such state to the end cell. The
 * bounds are computed from the exits, so the exits must be complete first. Both tables reflect the
 * rotations at construction, and the board is held by reference, so it must outlive the graph.
 */
#include "levels/generation/WaterGraph.h"

#include "board/PieceCatalogue.h"

#include <algorithm>

using platform::Vector2Int;
using PR = PipeRules;

WaterGraph::WaterGraph(const LevelBoard& board, Vector2Int end)
    : m_board(board), m_end(end), m_exits(size_t(board.Rows() * board.Columns() * 4)),
      m_bound(m_exits.size(), UNREACHABLE) {
    for (int r = 0; r < board.Rows(); ++r) {
        for (int c = 0; c < board.Columns(); ++c) {
            const auto& cell = board.At({r, c});
            // Empty cells keep no exits and an UNREACHABLE bound.
            if (cell.type == 0) {
                continue;
            }
            const auto& open = PieceCatalogue::Entries()[cell.type].connections;
            for (int entry = 0; entry < 4; ++entry) {
                auto& exits = m_exits[size_t(State({r, c}, entry))];
                for (int k = 0; k < PieceCatalogue::Period(cell.type); ++k) {
                    const auto turned = PR::Rotated(open, cell.rotation + k);
                    const int side = turned[entry] ? PR::GetPipeEnd(turned, entry) : -1;
                    // k rises, so the first turn count that opens a side is the fewest: a side met
                    // at k = 1 and again at k = 3 is kept once, with turns 1.
                    const bool known = std::any_of(exits.begin(), exits.end(),
                                                   [&](const Exit& e) { return e.side == side; });
                    if (side >= 0 && !known) {
                        exits.push_back({side, k, Vector2Int{r, c} + PR::GetDirectionIndex(side)});
                    }
                }
            }
        }
    }
    // Relax until nothing improves: a few dozen passes over at most 160 states.
    for (bool changed = true; changed;) {
        changed = false;
        for (int r = 0; r < board.Rows(); ++r) {
            for (int c = 0; c < board.Columns(); ++c) {
                for (int entry = 0; entry < 4; ++entry) {
                    int best = m_bound[size_t(State({r, c}, entry))];
                    for (const Exit& exit : m_exits[size_t(State({r, c}, entry))]) {
                        if (exit.next == end) {
                            best = std::min(best, exit.turns);
                        } else if (board.PieceAt(exit.next) != nullptr) {
                            const int rest =
                                m_bound[size_t(State(exit.next, PR::GetNextConnection(exit.side)))];
                            // UNREACHABLE is a quarter of INT_MAX, so adding turns does not
                            // overflow, and the sum never drops below UNREACHABLE to pass for an
                            // improvement.
                            best = std::min(best, exit.turns + rest);
                        }
                    }
                    if (best < m_bound[size_t(State({r, c}, entry))]) {
                        m_bound[size_t(State({r, c}, entry))] = best;
                        changed = true;
                    }
                }
            }
        }
    }
}
