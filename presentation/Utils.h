#pragma once
// Class-wide helpers any component may call: the move and rotation tweens, a few geometric
// helpers, a random digit string, the screen-size factor, child removal and the test whether
// the pointer is over an interface element.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Maths.h"
#include "platform/core/SceneObject.h"

#include <string>

// Listeners receive the tween's target.
using TransformEvent = platform::Event<platform::SceneObject&>;

class Utils {
public:
    Utils() = delete;

    // Moves `target` from startPos to endPos (world positions) over `duration` seconds of
    // scaled time, as a frame task of `Effector`. `curve` (optional) eases the elapsed
    // fraction. The first step runs inside the call. There is no final snap: the last step's
    // position stands. A target destroyed on the way ends the tween without the callback.
    static void SmoothTransoformMove(platform::Component& Effector, platform::SceneObject& target,
                                     platform::Vector3 startPos, platform::Vector3 endPos,
                                     float duration, const platform::Curve* curve = nullptr,
                                     TransformEvent OnMoveEnd = {});

    // Turns `target` from startRot to endRot (its own rotations, against its parent: a piece
    // turns on its board however the board stands) along the shorter arc, then
    // snaps to endRot exactly and calls OnEnd. A target destroyed on the way gets neither.
    static void SmoothTransformRotate(platform::Component& Effector, platform::SceneObject& target,
                                      platform::Quaternion startRot, platform::Quaternion endRot,
                                      float duration, const platform::Curve* curve = nullptr,
                                      TransformEvent OnEnd = {});

    // The mean world position of the direct children; the parent's own position when it has
    // none, so that an empty parent gives a usable answer instead of a division by zero.
    static platform::Vector3 GetCenter(const platform::SceneObject& parent);

    // Counter-clockwise from +x, in radians; z = 0.
    static platform::Vector3 GetPositionOnCircle(platform::Vector2 center, float angleRad,
                                                 float radius);

    // `length` numbers of 0..255 from the global generator, written one after another.
    static std::string RandomString(int length);

    // Queues every direct child of `parent` for destruction, last child first.
    static void ClearChildren(platform::SceneObject& parent);

    // True when the interface has an element under the primary pointer.
    static bool IsPointerOverUIObject();

    // |(1600 / screen width, 900 / screen height)|.
    static float ScreenScaleMultiplier();

    // Whether a tween target still counts as existing: neither destroyed nor queued for it.
    static bool Exists(const platform::Ref<platform::SceneObject>& target);
};
