/*
 * Numbers the active children that have a RectTransform, turns each number into a cell by writing
 * that RectTransform, then sets its own height from how many it placed.
 */
#include "platform/ui/GridLayout.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace platform {

void GridLayout::Arrange() {
    const int perRow = std::max(1, columns);
    int placed = 0;
    for (const auto& child : Owner().Children()) {
        if (!child->ActiveSelf())
            continue;
        auto* rect = child->GetComponent<RectTransform>();
        if (rect == nullptr)
            continue;
        const int row = placed / perRow, column = placed % perRow;
        const float side = rightToLeft ? 1.0f : 0.0f, inward = rightToLeft ? -1.0f : 1.0f;
        // Both anchors on one corner leave no span between them, so sizeDelta below is the whole
        // cell size.
        rect->anchorMin = rect->anchorMax = rect->pivot = {side, 1};
        rect->anchoredPosition = {
            inward * (padding + paddingSides + float(column) * (cellSize.x + spacing.x)),
            -(padding + float(row) * (cellSize.y + spacing.y))};
        rect->sizeDelta = cellSize;
        ++placed;
    }
    if (auto* own = GetComponent<RectTransform>()) {
        // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows; none give 0.
        const int rows = (placed + perRow - 1) / perRow;
        own->sizeDelta.y = 2 * padding + paddingBelow + float(rows) * cellSize.y +
                           float(std::max(0, rows - 1)) * spacing.y;
    }
}

} // namespace platform
