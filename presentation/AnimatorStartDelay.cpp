/*
 * Switches the animation player off on waking and starts a task that switches it on again after a
 * random wait.
 */
#include "presentation/AnimatorStartDelay.h"

#include "platform/core/Engine.h"
#include "platform/core/Tween.h"

using namespace platform;

void AnimatorStartDelay::Awake() {
    m_animator.Reset(GetComponentInChildren<AnimationPlayer>());
    if (!m_animator)
        return;
    m_animator->SetEnabled(false);
    StartTask(EnableAnimator(Random::Range(limits.x, limits.y)), "EnableAnimator");
}

Task AnimatorStartDelay::EnableAnimator(float delay) {
    co_await Tween(delay, Tween::Scaled);
    // The player may have been destroyed during the wait, so it is checked again.
    if (m_animator)
        m_animator->SetEnabled(true);
}
