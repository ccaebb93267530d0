#pragma once
#include "platform/core/Component.h"
#include "platform/core/Rect.h"

namespace platform {

class Canvas;

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
    // Laid out for right-to-left reading: left and right swapped, with the position's x
    // (localization/MirroredLayout). What places the object again later keeps to that side.
    bool mirrored = false;

    // Fills the parent: anchors (0,0)-(1,1), no size delta.
    void Stretch();
    // Rectangle in canvas units: the object's local scale applies about its pivot, and the
    // scales of its ancestors apply too (a popup that pops in by scale shrinks its contents).
    Rect GetRect() const;
    Rect GetRect(Vector2Int screen) const;
    // The nearest canvas at or above this object; nullptr outside any canvas.
    Canvas* GetCanvas() const;
};

} // namespace platform
