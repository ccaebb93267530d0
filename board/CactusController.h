#pragma once
// The plant at the end of the water path. Its picture shows the moves left: healthiest when a
// level starts, withering as moves run out, and reviving to full health once the water
// reaches it, after which it reports that it is done.
#include "platform/AnimationPlayer.h"
#include "platform/SpriteAsset.h"
#include "platform/SpriteRenderer.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <vector>

using CactusEvent = platform::Event<>;

class CactusController : public platform::Component {
public:
    CactusEvent OnReviveCompleted;

    // Editor-set.
    float m_spawnTime = 2;
    float m_reviveTime = 2;
    // Index 0 the most withered, the last the healthiest.
    std::vector<platform::Sprite> m_sprites;

    int Health() const { return m_health; }
    // Negative values are ignored; TotalHealth or more is stored and keeps the picture.
    void SetHealth(int value);
    int TotalHealth() const { return static_cast<int>(m_sprites.size()); }

    // Also ends a revival still running for the previous level: its end would otherwise
    // report the new level as won.
    void Reset();
    void Revive();
    // The revival ended at once, as a skip asks: full health and OnReviveCompleted now.
    void FinishRevival();

    // The health the level controller shows for `movesLeft` of a `budget`, with `total`
    // pictures: floor(movesLeft / budget * total) in single precision; 0 for a budget of 0.
    static int HealthForMoves(int movesLeft, int budget, int total);

    static constexpr const char* DISABLE_ANIMATOR_TASK = "DisableAnimator";
    static constexpr const char* REVIVAL_TASK = "Revival";

protected:
    void OnEnable() override;

private:
    platform::AnimationPlayer* Animator();
    platform::SpriteRenderer* SpriteRenderer();
    platform::Task DisableAnimator();
    platform::Task Revival();

    int m_health = 0;
    platform::Ref<platform::AnimationPlayer> m_animator;
    platform::Ref<platform::SpriteRenderer> m_spriteRenderer;
};
