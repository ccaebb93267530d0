#pragma once
// The orthographic camera that shows the world: `orthographicSize` is half the visible height
// in world units; screen pixels have y down, the world has y up.
#include "platform/core/Component.h"
#include "platform/core/Maths.h"

namespace platform {

class Camera : public Component {
public:
    float orthographicSize = 5.0f;
    Color background{0.1f, 0.1f, 0.1f, 1};

    // Screen point (pixels; z ignored) to the world point on the plane z = 0 under it.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector2 WorldToScreenPoint(const Vector3& world) const;
    // World units per screen pixel.
    float UnitsPerPixel() const;
    Vector2Int ScreenSize() const;

    // The first camera of the loaded scene, or nullptr.
    static Camera* Main();
};

} // namespace platform
