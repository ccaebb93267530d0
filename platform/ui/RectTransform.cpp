/*
 * Answers where a UI object lies by handing the work to UiLayout, which climbs the parents afresh
 * on each call, so no position is cached here.
 */
#include "platform/ui/RectTransform.h"
#include "platform/core/Rect.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiLayout.h"

namespace platform {

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

Canvas* RectTransform::GetCanvas() const {
    // The search starts at the object itself, so a canvas's own object finds that canvas.
    for (const SceneObject* o = &Owner(); o; o = o->Parent()) {
        if (auto* canvas = o->GetComponent<Canvas>())
            return canvas;
    }
    return nullptr;
}

Rect RectTransform::GetRect(Vector2Int screen) const {
    return UiLayout::Resolve(Owner(), screen).CanvasRect();
}

Rect RectTransform::GetRect() const {
    const Canvas* canvas = GetCanvas();
    return GetRect((canvas ? *canvas : Canvas::Fallback()).CurrentScreen());
}

} // namespace platform
