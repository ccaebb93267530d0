/*
 * Finds the canvas of the front element at the screen's centre and compares its sorting order with
 * the caller's.
 */
#include "flow/ScreenLayers.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace ScreenLayers {

const Canvas* CanvasOf(const SceneObject& object) {
    // The first RectTransform on the way up decides, even if it reports no canvas.
    for (const SceneObject* o = &object; o != nullptr; o = o->Parent())
        if (const auto* rect = o->GetComponent<RectTransform>())
            return rect->GetCanvas();
    return nullptr;
}

bool CoveredAbove(const Scene& scene, Vector2Int screen, int sortingOrder) {
    const Vector2 centre{float(screen.x) * 0.5f, float(screen.y) * 0.5f};
    const auto hits = EventSystem::RaycastAll(scene, centre, screen);
    if (hits.empty())
        return false;
    const Canvas* top = CanvasOf(*hits.front());
    // Strictly above: an element on a canvas of the same order does not count as covering.
    return top != nullptr && top->sortingOrder > sortingOrder;
}

} // namespace ScreenLayers
