/*
 * Maps a screen point to the button a tap there reaches, and a button to the point where a tap
 * reaches it. Buttons filters the scene through PressPoint, which checks its own result with
 * ButtonAt, so all three share one raycast rule. Nothing is cached; the answers hold for the scene
 * as it stands at the call.
 */
#include "flow/Pressable.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace Pressable {

Button* ButtonAt(const Scene& scene, Vector2 point, Vector2Int screen) {
    const auto hits = EventSystem::RaycastAll(scene, point, screen);
    if (hits.empty())
        return nullptr;
    // Only the front hit counts: if neither it nor a parent is a button, the result is nullptr
    // even when a button lies behind it.
    for (SceneObject* o = hits.front(); o != nullptr; o = o->Parent())
        if (auto* button = o->GetComponent<Button>())
            return button;
    return nullptr;
}

std::optional<Vector2> PressPoint(const Scene& scene, Button& button, Vector2Int screen) {
    if (!button.IsActiveAndEnabled() || !button.interactable)
        return std::nullopt;
    auto* rect = button.GetComponent<RectTransform>();
    Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    if (canvas == nullptr)
        return std::nullopt;
    const Vector2 point = canvas->CanvasToScreen(rect->GetRect(screen).Center(), screen);
    // The far edges are exclusive: on a screen 1080 wide, x = 1079.5 passes and x = 1080 does not.
    if (point.x < 0 || point.y < 0 || point.x >= float(screen.x) || point.y >= float(screen.y))
        return std::nullopt;
    if (ButtonAt(scene, point, screen) != &button)
        return std::nullopt;
    return point;
}

std::vector<Button*> Buttons(const Scene& scene, Vector2Int screen) {
    std::vector<Button*> found;
    for (Component* c : scene.AllComponents())
        if (auto* button = dynamic_cast<Button*>(c); button && PressPoint(scene, *button, screen))
            found.push_back(button);
    return found;
}

} // namespace Pressable
