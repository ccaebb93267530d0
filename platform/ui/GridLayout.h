#pragma once
#include "platform/core/Component.h"
#include "platform/core/Maths.h"

namespace platform {

// Lays out its active children in rows of `columns` from the top-left (from the top-right
// when rightToLeft) and grows to hold them: the content of a scrolling grid of entries that
// are made at run time.
class GridLayout : public Component {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    int columns = 1;
    float padding = 0;
    float paddingBelow = 0; // more under the last row (labels that hang below their entries)
    float paddingSides = 0; // more left and right of the rows (labels wider than their entries)
    bool rightToLeft = false;

    void Arrange();

protected:
    void LateUpdate() override { Arrange(); }
};

} // namespace platform
