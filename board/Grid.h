#pragma once
// A rectangular board of equal cells in the world's x/y plane. Converts cell indices (row,
// column) to world positions of cell centres and back. The grid lies where its object stood at
// the last recomputation, turned by the object's current rotation about that point (a board
// shown a quarter turn on an upright phone), so turning the object turns every conversion with
// it at once; the object's scale plays no part.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Maths.h"

namespace Corvane {

using GridEvent = platform::Event<>;

class Grid : public platform::Component {
public:
    GridEvent OnGenerate;

    // Editor-set. MatrixSize: x = columns, y = rows. Pivot: the point of the rectangle that
    // sits at the component, as fractions. Normal: only the signs count (0 counts as +).
    platform::Vector2Int m_MatrixSize{0, 0};
    platform::Vector2 m_Size{0, 0};
    platform::Vector2 m_Pivot{0.5f, 0.5f};
    platform::Vector2Int m_Normal{1, 1};

    platform::Vector2Int MatrixSize() const { return m_MatrixSize; }
    void SetMatrixSize(platform::Vector2Int size);
    platform::Vector2 Size() const { return m_Size; }
    void SetSize(platform::Vector2 size);
    platform::Vector2 Pivot() const { return m_Pivot; }
    // Stored only; clamped and used at the next recomputation.
    void SetPivot(platform::Vector2 pivot) { m_Pivot = pivot; }
    platform::Vector2Int Normal() const { return m_Normal; }

    platform::Vector2 StartPosition() const { return m_StartPosition; }
    platform::Vector2 LocalStartPosition() const { return m_LocalStartPosition; }
    platform::Vector2 CellSize() const { return m_CellSize; }

    int BotIndex() const { return 0; }
    int TopIndex() const { return m_MatrixSize.y - 1; }
    int LeftIndex() const { return 0; }
    int RightIndex() const { return m_MatrixSize.x - 1; }
    platform::Vector2Int MidIndex() const;

    // Centre of cell (row, column), turned with the object; z is the component's world z. Any
    // pair is accepted.
    platform::Vector3 IndexToWorldPosition(platform::Vector2Int index) const;
    // The cell (row, column) holding the point, floored; nothing is clamped to the grid.
    platform::Vector2Int WorldSpaceToIndex(platform::Vector3 worldPosition) const;

    static int Sign(int n) { return n >= 0 ? 1 : -1; }

protected:
    void Awake() override { Generate(); }

private:
    void Generate();
    // `point` turned by `rotation` about where the object stood at the last recomputation.
    platform::Vector3 Turned(platform::Vector3 point, const platform::Quaternion& rotation) const;

    platform::Vector2 m_StartPosition{0, 0};
    platform::Vector2 m_LocalStartPosition{0, 0};
    platform::Vector2 m_CellSize{0, 0};
    // The last value given through SetSize.
    platform::Vector2 m_initSize{0, 0};
};

} // namespace Corvane
