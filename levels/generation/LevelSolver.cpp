#include "levels/generation/LevelSolver.h"

#include "levels/generation/WaterGraph.h"

#include <algorithm>
#include <functional>

// A depth-first search over the water's routes: at each piece the water reaches it tries the
// exits the piece's rotations offer, each at its fewest taps, never into a cell the route has
// passed. A route's price is the sum of its pieces' taps, since no piece is met twice. The
// graph's lower bound (which forgets that rule) prunes every branch that cannot beat the bound.
namespace {

using platform::Vector2Int;
using PR = PipeRules;

class RouteSearch {
public:
    // Called with each route found within the bound; returns the new bound.
    using Found = std::function<int(const std::vector<std::pair<Vector2Int, int>>&, int)>;

    RouteSearch(const WaterGraph& graph, long nodeLimit)
        : m_graph(graph), m_nodeLimit(nodeLimit),
          m_visited(size_t(graph.Board().Rows() * graph.Board().Columns()), 0) {}

    void Run(Vector2Int start, int bound, const Found& found) {
        m_bound = bound;
        m_found = &found;
        if (m_graph.Board().PieceAt(start) != nullptr &&
            m_graph.LowerBound(start, PR::CONNECTION_TOP) <= m_bound) {
            Enter(start, PR::CONNECTION_TOP, 0);
        }
    }

private:
    char& Visited(Vector2Int at) {
        return m_visited[size_t(at.x * m_graph.Board().Columns() + at.y)];
    }

    void Enter(Vector2Int at, int entry, int cost) {
        if (++m_nodes > m_nodeLimit) {
            throw LevelSolver::GaveUp();
        }
        Visited(at) = 1;
        for (const auto& exit : m_graph.Exits(at, entry)) {
            const int spent = cost + exit.turns;
            if (exit.next == m_graph.End()) {
                if (spent <= m_bound) {
                    m_path.push_back({at, exit.turns});
                    m_bound = (*m_found)(m_path, spent);
                    m_path.pop_back();
                }
                continue;
            }
            if (m_graph.Board().PieceAt(exit.next) == nullptr || Visited(exit.next)) {
                continue;
            }
            const int entryNext = PR::GetNextConnection(exit.side);
            if (spent + m_graph.LowerBound(exit.next, entryNext) > m_bound) {
                continue;
            }
            m_path.push_back({at, exit.turns});
            Enter(exit.next, entryNext, spent);
            m_path.pop_back();
        }
        Visited(at) = 0;
    }

    const WaterGraph& m_graph;
    long m_nodeLimit;
    long m_nodes = 0;
    std::vector<char> m_visited; // not vector<bool>: Visited() hands out references
    std::vector<std::pair<Vector2Int, int>> m_path; // (cell, taps) so far
    int m_bound = 0;
    const Found* m_found = nullptr;
};

} // namespace

std::optional<LevelSolver::Solution> LevelSolver::Solve(const LevelBoard& board, Vector2Int start,
                                                        Vector2Int end, long nodeLimit) {
    const WaterGraph graph(board, end);
    std::optional<Solution> best;
    RouteSearch(graph, nodeLimit)
        .Run(start, WaterGraph::UNREACHABLE - 1,
             [&](const std::vector<std::pair<Vector2Int, int>>& path, int cost) {
                 best = Solution{cost, {}, {}};
                 for (const auto& [at, turns] : path) {
                     best->route.push_back(at);
                     best->taps.insert(best->taps.end(), size_t(turns), at);
                 }
                 return cost - 1;
             });
    return best;
}

std::vector<LevelSolver::PricedRoute> LevelSolver::Routes(const LevelBoard& board, int maxTurns,
                                                          int atMost, Vector2Int start,
                                                          Vector2Int end, long nodeLimit) {
    const WaterGraph graph(board, end);
    std::vector<PricedRoute> routes;
    if (atMost <= 0) {
        return routes;
    }
    // Stopping the search early: the bound drops below anything a route can cost.
    RouteSearch(graph, nodeLimit)
        .Run(start, maxTurns, [&](const std::vector<std::pair<Vector2Int, int>>& path, int cost) {
            PricedRoute found{{}, cost};
            for (const auto& step : path) {
                found.route.push_back(step.first);
            }
            routes.push_back(std::move(found));
            return int(routes.size()) >= atMost ? -1 : maxTurns;
        });
    std::stable_sort(routes.begin(), routes.end(),
                     [](const PricedRoute& a, const PricedRoute& b) { return a.turns < b.turns; });
    return routes;
}
