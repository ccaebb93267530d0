#include "tools/levels/LevelSolver.h"

#include "scene/PieceCatalogue.h"

#include <algorithm>
#include <array>
#include <climits>
#include <queue>
#include <stdexcept>

// The search walks the water from the start cell and chooses each piece's turns when the water
// first reaches it; a piece met again keeps its choice. Two Dijkstra runs over (cell, entry side)
// states guide it, both treating the pieces not reached yet as free to take any rotation:
// - charged in full per visit, the cheapest route is a ready solution whenever it gives every
//   piece one rotation, and it orders the choices;
// - charged half per visit, it is a true lower bound even for routes that pass a piece twice
//   (the second pass is free and a piece can be passed at most twice: every pass must leave by
//   a different side, and each piece has only two distinct exits in one rotation). It prunes.
namespace {

using platform::Vector2Int;
using PR = PipeRules;

constexpr int UNSET = -1;

class Search {
public:
    Search(const LevelBoard& board, Vector2Int start, Vector2Int end)
        : m_board(board), m_end(end), m_columns(board.Columns()),
          m_cells(board.Rows() * board.Columns()), m_assign(size_t(m_cells), UNSET),
          m_seen(size_t(m_cells * 4), false), m_start(start) {
        m_period.resize(size_t(m_cells));
        m_open.resize(size_t(m_cells));
        for (int r = 0; r < board.Rows(); ++r) {
            for (int c = 0; c < board.Columns(); ++c) {
                const int id = r * m_columns + c;
                const auto& cell = board.At({r, c});
                m_period[id] = cell.type == 0 ? 0 : PieceCatalogue::Period(cell.type);
                for (int k = 0; k < m_period[id]; ++k) {
                    m_open[id][k] = PR::Rotated(PieceCatalogue::Entries()[cell.type].connections,
                                                cell.rotation + k);
                }
            }
        }
    }

    int Best() const { return m_best; }

    std::optional<std::vector<int>> Run() {
        if (!Has(m_start)) {
            return std::nullopt;
        }
        Explore(Id(m_start), PR::CONNECTION_TOP, 0);
        if (m_best == INT_MAX) {
            return std::nullopt;
        }
        return m_bestAssign;
    }

private:
    struct Route {
        int cost = INT_MAX;
        std::vector<std::pair<int, int>> steps; // (cell, turns) in walk order
    };

    int Id(Vector2Int at) const { return at.x * m_columns + at.y; }
    Vector2Int At(int id) const { return {id / m_columns, id % m_columns}; }
    bool Has(Vector2Int at) const { return m_board.PieceAt(at) != nullptr; }

    // Where a piece in `turns` sends water entering by `entry`: -1 when it does not take it.
    int Exit(int cell, int turns, int entry) const {
        const auto& open = m_open[cell][turns];
        return open[entry] ? PR::GetPipeEnd(open, entry) : -1;
    }

    // Cheapest route from (cell, entry) to the end cell; `scale` 2 charges full turns, 1 half.
    Route Cheapest(int fromCell, int fromEntry, int scale, bool wantSteps) const {
        const int states = m_cells * 4;
        const int goal = states;
        std::vector<int> dist(size_t(states + 1), INT_MAX);
        std::vector<std::pair<int, int>> parent(size_t(states + 1), {-1, -1}); // (state, turns)
        using Item = std::pair<int, int>;
        std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
        const int first = fromCell * 4 + fromEntry;
        dist[first] = 0;
        queue.push({0, first});
        while (!queue.empty()) {
            const auto [d, state] = queue.top();
            queue.pop();
            if (d != dist[state]) {
                continue;
            }
            if (state == goal) {
                break;
            }
            const int cell = state / 4, entry = state % 4;
            const bool fixed = m_assign[cell] != UNSET;
            const int from = fixed ? m_assign[cell] : 0;
            const int to = fixed ? m_assign[cell] + 1 : m_period[cell];
            for (int k = from; k < to; ++k) {
                const int exit = Exit(cell, k, entry);
                if (exit < 0) {
                    continue;
                }
                const Vector2Int next = At(cell) + PR::GetDirectionIndex(exit);
                int target;
                if (next == m_end) {
                    target = goal;
                } else if (Has(next)) {
                    target = Id(next) * 4 + PR::GetNextConnection(exit);
                    if (m_seen[target]) {
                        continue; // the water would run round for ever
                    }
                } else {
                    continue;
                }
                const int nd = d + (fixed ? 0 : k * scale);
                if (nd < dist[target]) {
                    dist[target] = nd;
                    parent[target] = {state, k};
                    queue.push({nd, target});
                }
            }
        }
        Route route;
        route.cost = dist[goal];
        if (wantSteps && route.cost != INT_MAX) {
            for (int s = goal; s != first;) {
                const auto [prev, k] = parent[s];
                route.steps.insert(route.steps.begin(), {prev / 4, k});
                s = prev;
            }
        }
        return route;
    }

    // True cost of taking `route` from here, or -1 when it asks one piece for two rotations.
    int Consistent(const Route& route) const {
        std::vector<int> chosen = m_assign;
        int cost = 0;
        for (const auto& [cell, k] : route.steps) {
            if (chosen[cell] == UNSET) {
                chosen[cell] = k;
                cost += k;
            } else if (chosen[cell] != k) {
                return -1;
            }
        }
        return cost;
    }

    void Record(int cost, const std::vector<std::pair<int, int>>& extra) {
        m_best = cost;
        m_bestAssign = m_assign;
        for (const auto& [cell, k] : extra) {
            m_bestAssign[cell] = k;
        }
    }

    // The water enters the unset piece `cell` by `entry`, `cost` turns spent so far.
    void Explore(int cell, int entry, int cost) {
        const Route half = Cheapest(cell, entry, 1, false);
        if (half.cost == INT_MAX || cost + (half.cost + 1) / 2 >= m_best) {
            return;
        }
        const Route full = Cheapest(cell, entry, 2, true);
        const int direct = Consistent(full);
        if (direct >= 0 && cost + direct < m_best) {
            Record(cost + direct, full.steps);
            if (cost + (half.cost + 1) / 2 >= m_best) {
                return;
            }
        }
        // Try the rotation the cheapest route wanted first, so good solutions come early.
        std::array<int, 4> order{0, 1, 2, 3};
        if (!full.steps.empty() && full.steps.front().second != 0) {
            std::swap(order[0], order[size_t(full.steps.front().second)]);
        }
        for (int k : order) {
            if (k >= m_period[cell] || cost + k >= m_best) {
                continue;
            }
            if (Exit(cell, k, entry) < 0) {
                continue;
            }
            m_assign[cell] = k;
            Follow(cell, entry, cost + k);
            m_assign[cell] = UNSET;
        }
    }

    // Runs the water on through pieces already set until it reaches an unset one.
    void Follow(int cell, int entry, int cost) {
        std::vector<int> marked;
        while (true) {
            const int state = cell * 4 + entry;
            if (m_seen[state]) {
                break;
            }
            m_seen[state] = true;
            marked.push_back(state);
            const int exit = Exit(cell, m_assign[cell], entry);
            if (exit < 0) {
                break;
            }
            const Vector2Int next = At(cell) + PR::GetDirectionIndex(exit);
            if (next == m_end) {
                if (cost < m_best) {
                    Record(cost, {});
                }
                break;
            }
            if (!Has(next)) {
                break;
            }
            cell = Id(next);
            entry = PR::GetNextConnection(exit);
            if (m_assign[cell] == UNSET) {
                if (!m_seen[cell * 4 + entry]) {
                    Explore(cell, entry, cost);
                }
                break;
            }
        }
        for (int s : marked) {
            m_seen[s] = false;
        }
    }

    const LevelBoard& m_board;
    Vector2Int m_end;
    int m_columns, m_cells;
    std::vector<int> m_period;
    std::vector<std::array<PR::Connections, 4>> m_open;
    std::vector<int> m_assign;
    std::vector<bool> m_seen;
    Vector2Int m_start;
    int m_best = INT_MAX;
    std::vector<int> m_bestAssign;
};

} // namespace

std::optional<LevelSolver::Solution> LevelSolver::Solve(const LevelBoard& board, Vector2Int start,
                                                        Vector2Int end) {
    Search search(board, start, end);
    const auto assign = search.Run();
    if (!assign) {
        return std::nullopt;
    }
    LevelBoard probe = board;
    for (int id = 0; id < int(assign->size()); ++id) {
        for (int k = 0; k < (*assign)[id]; ++k) {
            probe.Tap({id / board.Columns(), id % board.Columns()});
        }
    }
    const auto walk = probe.Walk(start, end);
    if (walk.end != PR::WalkEnd::Solved) {
        throw std::logic_error("solver chose rotations that do not carry the water");
    }
    // Tap in the order the water meets the pieces; the order does not change the count.
    Solution solution;
    std::vector<bool> done(assign->size(), false);
    for (const Vector2Int& at : walk.path) {
        const int id = at.x * board.Columns() + at.y;
        if (!done[id]) {
            done[id] = true;
            solution.taps.insert(solution.taps.end(), size_t(std::max(0, (*assign)[id])), at);
        }
    }
    solution.turns = int(solution.taps.size());
    if (solution.turns != search.Best()) {
        throw std::logic_error("solver turned a piece the water never reaches");
    }
    return solution;
}
