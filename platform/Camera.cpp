/*
 * Converts between screen pixels and world units around the owner's position, with one scale for
 * both axes that comes from the screen height alone, so a wider screen shows more world.
 */
#include "platform/Camera.h"

#include "platform/Video.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace platform {

Vector2Int Camera::ScreenSize() const {
    return GetEngine().GetFacilities().GetVideo().ScreenSize();
}

float Camera::UnitsPerPixel() const {
    const Vector2Int screen = ScreenSize();
    // With orthographicSize 5 and a height of 1000 pixels this is 10 / 1000 = 0.01; without a
    // height it is 0.
    return screen.y > 0 ? orthographicSize * 2.0f / static_cast<float>(screen.y) : 0.0f;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Vector2Int size = ScreenSize();
    const float upp = UnitsPerPixel();
    const Vector3 centre = Owner().Position();
    const float x = (screen.x - size.x * 0.5f) * upp;
    const float y = (size.y * 0.5f - screen.y) * upp;
    return {centre.x + x, centre.y + y, 0.0f};
}

Vector2 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector2Int size = ScreenSize();
    const float upp = UnitsPerPixel();
    const Vector3 centre = Owner().Position();
    // A zero scale has no inverse, and the divisions below need one.
    if (upp == 0)
        return {0, 0};
    return {size.x * 0.5f + (world.x - centre.x) / upp, size.y * 0.5f - (world.y - centre.y) / upp};
}

Camera* Camera::Main() {
    return Engine::HasCurrent() ? Engine::Current().GetScene().FindFirst<Camera>() : nullptr;
}

} // namespace platform
