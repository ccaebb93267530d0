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
        rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
        rect->anchoredPosition = {padding + float(column) * (cellSize.x + spacing.x),
                                  -(padding + float(row) * (cellSize.y + spacing.y))};
        rect->sizeDelta = cellSize;
        ++placed;
    }
    if (auto* own = GetComponent<RectTransform>()) {
        const int rows = (placed + perRow - 1) / perRow;
        own->sizeDelta.y =
            2 * padding + float(rows) * cellSize.y + float(std::max(0, rows - 1)) * spacing.y;
    }
}

} // namespace platform
