#include "presentation/AnimatorStartDelay.h"

#include "platform/core/Engine.h"

using namespace platform;

void AnimatorStartDelay::Awake() {
    m_animator.Reset(GetComponentInChildren<AnimationPlayer>());
    if (!m_animator)
        return;
    m_animator->SetEnabled(false);
    StartTask(EnableAnimator(Random::Range(limits.x, limits.y)), "EnableAnimator");
}

Task AnimatorStartDelay::EnableAnimator(float delay) {
    float elapsed = 0;
    while (elapsed < delay) {
        elapsed += GetEngine().GetTime().DeltaTime();
        co_await NextFrame{};
    }
    if (m_animator)
        m_animator->SetEnabled(true);
}
