#pragma once
// Holds the first animation player on this object (or its children) back for a random delay
// between limits.x and limits.y seconds of game time, so that copies of one decoration do not
// move in step.
#include "platform/AnimationPlayer.h"
#include "platform/core/Component.h"

class AnimatorStartDelay : public platform::Component {
public:
    // Set in the scene: shortest and longest delay in seconds.
    platform::Vector2 limits{0, 0};

protected:
    void Awake() override;

private:
    platform::Task EnableAnimator(float delay);
    platform::Ref<platform::AnimationPlayer> m_animator;
};
