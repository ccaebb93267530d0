/*
 * Generate works out the cell size and the start corner and caches them; both conversions read
 * that cache but take the rotation live from the object. Moving the object therefore shifts the
 * cells only after the next Generate, while turning it counts at once. Rows run along y and
 * columns along x, so an index holds (row, column) although the matrix size holds (columns, rows).
 */
#include "board/Grid.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

#include <algorithm>
#include <cmath>

using namespace platform;

namespace Corvane {

void Grid::SetMatrixSize(Vector2Int size) {
    m_MatrixSize = size;
    Generate();
}

void Grid::SetSize(Vector2 size) {
    m_Size = size;
    m_initSize = size;
    Generate();
}

Vector2Int Grid::MidIndex() const {
    return {static_cast<int>(std::ceil(static_cast<float>(m_MatrixSize.x) * 0.5f)),
            static_cast<int>(std::ceil(static_cast<float>(m_MatrixSize.y) * 0.5f))};
}

void Grid::Generate() {
    m_Pivot.x = std::clamp(m_Pivot.x, 0.0f, 1.0f);
    m_Pivot.y = std::clamp(m_Pivot.y, 0.0f, 1.0f);
    m_CellSize = {m_Size.x / static_cast<float>(m_MatrixSize.x),
                  m_Size.y / static_cast<float>(m_MatrixSize.y)};
    const auto sx = static_cast<float>(Sign(m_Normal.x));
    const auto sy = static_cast<float>(Sign(m_Normal.y));
    // The offset from the object to the outer corner of cell (0, 0). With 8 columns of width 1 and
    // pivot 0.5, x is -4; a negative normal makes it +4 and the columns run left.
    m_LocalStartPosition = {-(m_Pivot.x * sx * m_CellSize.x * static_cast<float>(m_MatrixSize.x)),
                            -(m_Pivot.y * sy * m_CellSize.y * static_cast<float>(m_MatrixSize.y))};
    const Vector3 p = Owner().Position();
    m_StartPosition = {p.x + m_LocalStartPosition.x, p.y + m_LocalStartPosition.y};
    if (OnGenerate.HasListeners()) {
        Log::Info("Generating");
        OnGenerate.Invoke();
    }
}

Vector3 Grid::Turned(Vector3 point, const Quaternion& rotation) const {
    // Unturned, the point is left exactly as it is: a point on a cell border stays on it.
    if (rotation == Rotation::Identity())
        return point;
    // Taking the offset off again gives the object's position at the last Generate, which its
    // present position may no longer match.
    const Vector3 origin{m_StartPosition.x - m_LocalStartPosition.x,
                         m_StartPosition.y - m_LocalStartPosition.y, 0};
    return origin + rotation * (point - origin);
}

Vector3 Grid::IndexToWorldPosition(Vector2Int index) const {
    const auto sx = static_cast<float>(Sign(m_Normal.x));
    const auto sy = static_cast<float>(Sign(m_Normal.y));
    const auto r = static_cast<float>(index.x);
    const auto c = static_cast<float>(index.y);
    // The half cell moves from corner to centre: start -4, width 1, column 2 gives -4 + 2 + 0.5 =
    // -1.5.
    const Vector3 flat{m_StartPosition.x + m_CellSize.x * (sx * c) + sx * m_CellSize.x * 0.5f,
                       m_StartPosition.y + m_CellSize.y * (sy * r) + sy * m_CellSize.y * 0.5f, 0};
    const Vector3 turned = Turned(flat, Owner().Rotation());
    return {turned.x, turned.y, Owner().Position().z};
}

Vector2Int Grid::WorldSpaceToIndex(Vector3 world) const {
    // The inverse turn brings the point back to the unturned grid, where plain division finds the
    // cell.
    const Vector3 p = Turned({world.x, world.y, 0}, glm::inverse(Owner().Rotation()));
    const float column = m_Normal.x >= 0 ? (p.x - m_StartPosition.x) / m_CellSize.x
                                         : (m_StartPosition.x - p.x) / m_CellSize.x;
    const float row = m_Normal.y >= 0 ? (p.y - m_StartPosition.y) / m_CellSize.y
                                      : (m_StartPosition.y - p.y) / m_CellSize.y;
    // Floor, not a bare cast: -0.3 must become -1, outside the grid, and not cell 0.
    return {static_cast<int>(std::floor(row)), static_cast<int>(std::floor(column))};
}

} // namespace Corvane
