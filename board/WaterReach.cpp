/*
 * Repaints the pieces from the route a Play has already worked out, and marks the exit of a
 * junction where that route stops. Show picks a wet or dry picture for each piece, ExitOf finds
 * the junction and its exit side, and Mark places the pointer. Each call redraws the whole state,
 * so nothing has to be undone first.
 */
#include "board/WaterReach.h"

#include "platform/SpriteRenderer.h"
#include "platform/core/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

using namespace platform;

namespace {

int OpenSides(const PipeRules::Connections& sides) {
    return static_cast<int>(std::count(sides.begin(), sides.end(), true));
}

// The side of `at` that faces its neighbour `from`.
int SideFacing(Vector2Int at, Vector2Int from) {
    for (int side = 0; side < 4; ++side)
        if (at + PipeRules::GetDirectionIndex(side) == from)
            return side;
    // The two cells are not neighbours.
    return -1;
}

const Sprite* PictureOf(const std::vector<Sprite>& sprites, int type) {
    return type >= 0 && static_cast<std::size_t>(type) < sprites.size()
               ? &sprites[static_cast<std::size_t>(type)]
               : nullptr;
}

} // namespace

std::optional<WaterReach::JunctionExit> WaterReach::ExitOf(const Play& play) {
    const auto& path = play.Route();
    if (path.empty() || play.Solved())
        return std::nullopt;
    const Vector2Int last = path.back();
    const PipeRules::Connections* sides = play.Board().PieceAt(last);
    // Two open sides leave the water no choice; from three on, its exit needs showing.
    if (sides == nullptr || OpenSides(*sides) < 3)
        return std::nullopt;
    // The water enters the first piece from the tap above it.
    const int entry =
        path.size() == 1 ? PipeRules::CONNECTION_TOP : SideFacing(last, path[path.size() - 2]);
    const int exit = PipeRules::GetPipeEnd(*sides, entry);
    if (entry < 0 || exit < 0)
        return std::nullopt;
    return JunctionExit{last, exit};
}

void WaterReach::Show(const Play& play, const std::vector<Piece>& pieces, const Corvane::Grid& grid,
                      bool on) {
    std::set<std::pair<int, int>> reached;
    // When off, the set stays empty, so every piece gets its dry picture back.
    if (on)
        for (const Vector2Int cell : play.Route())
            reached.insert({cell.x, cell.y});
    for (const Piece& piece : pieces) {
        SpriteRenderer* renderer =
            piece.object ? piece.object->GetComponentInChildren<SpriteRenderer>() : nullptr;
        const bool wet = reached.count({piece.cell.x, piece.cell.y}) > 0;
        const Sprite* picture = PictureOf(wet ? m_reachSprites : m_plainSprites, piece.type);
        // A type without a picture in the list keeps the one it has.
        if (renderer != nullptr && picture != nullptr)
            renderer->SetSprite(*picture);
    }
    Mark(on ? ExitOf(play) : std::nullopt, grid);
}

void WaterReach::Mark(const std::optional<JunctionExit>& exit, const Corvane::Grid& grid) {
    // Stored before the check below, so MarkedExit also answers on a board without a mark object.
    m_marked = exit;
    SceneObject* mark = m_exitMark.Get();
    if (mark == nullptr)
        return;
    mark->SetActive(exit.has_value());
    if (!exit)
        return;
    // Halfway between the junction and the neighbour it sends the water to, pointing there:
    // through the grid, so the mark follows the board however it is turned on screen.
    const Vector3 from = grid.IndexToWorldPosition(exit->cell);
    const Vector3 to =
        grid.IndexToWorldPosition(exit->cell + PipeRules::GetDirectionIndex(exit->side));
    // From (2, 1) to (2, 2) the mark lies at (2, 1.5), and atan2(1, 0) turns it to 90 degrees.
    mark->SetPosition((from + to) * 0.5f);
    mark->SetEulerZ(std::atan2(to.y - from.y, to.x - from.x) * 180.0f / 3.14159265f);
}
