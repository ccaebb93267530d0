/*
 * Turns a health number into the plant's picture and runs two timed tasks on it. Enabling switches
 * the animator on for the spawn time, then off, and fades the sprite to opaque. A revival raises
 * the health through SetHealth, and its end, natural or forced, fires OnReviveCompleted.
 */
#include "board/CactusController.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Tween.h"
#include "presentation/PresentationSpeed.h"

using namespace platform;

AnimationPlayer* CactusController::Animator() {
    if (!m_animator)
        m_animator.Reset(GetComponentInChildren<AnimationPlayer>());
    return m_animator.Get();
}

SpriteRenderer* CactusController::SpriteRenderer() {
    if (!m_spriteRenderer)
        m_spriteRenderer.Reset(GetComponentInChildren<platform::SpriteRenderer>());
    return m_spriteRenderer.Get();
}

void CactusController::SetHealth(int value) {
    if (value < 0)
        return;
    m_health = value;
    // The pictures are indexed 0 to TotalHealth() - 1, so full health has none of its own.
    if (m_health < TotalHealth()) {
        if (auto* renderer = SpriteRenderer())
            renderer->SetSprite(m_sprites[static_cast<std::size_t>(m_health)]);
    }
}

int CactusController::HealthForMoves(int movesLeft, int budget, int total) {
    if (budget == 0)
        return 0;
    // 7 of 10 moves with 5 pictures: 0.7 * 5 = 3.5, cut to 3.
    const float share = static_cast<float>(movesLeft) / static_cast<float>(budget);
    return static_cast<int>(share * static_cast<float>(total));
}

void CactusController::OnEnable() {
    if (auto* animator = Animator())
        animator->SetEnabled(true);
    StartTask(DisableAnimator(), DISABLE_ANIMATOR_TASK);
}

Task CactusController::DisableAnimator() {
    co_await WaitSeconds{PresentationSpeed::Seconds(m_spawnTime)};
    if (auto* animator = Animator())
        animator->SetEnabled(false);
    if (SpriteRenderer() == nullptr)
        co_return;
    // Whatever transparency the appearance animation left fades out, half a second per unit
    // of missing alpha.
    const Color sc = SpriteRenderer()->GetColor();
    const Color tc = sc.WithAlpha(1);
    co_await Tween((1 - sc.a) * 0.5f, Tween::Scaled, [&](float t) {
        if (auto* renderer = SpriteRenderer())
            renderer->SetColor(Lerp(sc, tc, t));
    });
}

void CactusController::Reset() {
    StopTask(REVIVAL_TASK);
    // The last picture's index; without pictures this is -1, which SetHealth ignores.
    SetHealth(TotalHealth() - 1);
}

void CactusController::Revive() {
    StartTask(Revival(), REVIVAL_TASK);
}

void CactusController::FinishRevival() {
    // Stopped first, so the task cannot fire OnReviveCompleted a second time.
    StopTask(REVIVAL_TASK);
    SetHealth(TotalHealth());
    OnReviveCompleted.Invoke();
}

Task CactusController::Revival() {
    const int sh = m_health;
    const int th = TotalHealth();
    co_await Tween(PresentationSpeed::Seconds(m_reviveTime), Tween::Scaled, [&](float share) {
        // From 1 to 5, half way gives 1 + 4 * 0.5 = 3; 5 is reached only at the very end.
        SetHealth(static_cast<int>(static_cast<float>(sh) + static_cast<float>(th - sh) * share));
    });
    co_await WaitSeconds{0.5f};
    OnReviveCompleted.Invoke();
}
