#pragma once
// Keeps its object at an offset from a target, per axis, either at once or smoothly; an axis
// whose speed is 0 is left alone. Runs late in the frame, after the target has moved.
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

class FollowTarget : public platform::Component {
public:
    // Set in the scene.
    platform::Ref<platform::SceneObject> Target;
    bool m_Smooth = false;
    platform::Vector3 m_Offsets{0, 0, 0};
    platform::Vector3 m_Speed{0, 0, 0};

protected:
    void LateUpdate() override;
};
