#pragma once
// Reduced motion: the game's presentation speed (presentation/PresentationSpeed) goes up, so
// the handle spin, the water run, the cactus's growing and reviving, the wait before the result
// screen and the count-ups go by several times faster, and the spray throws fewer drops. Only
// durations and speeds change: the events come in the same order and the result is the same.
#include "platform/ParticleEmitter.h"
#include "platform/core/Component.h"

class ReducedMotion : public platform::Component {
public:
    static constexpr float FEWER_DROPS = 0.3f;

    // Set in the scene.
    platform::Ref<platform::ParticleEmitter> m_spray;

    void Apply(bool reduced);
    bool Reduced() const { return m_reduced; }

protected:
    void Awake() override;

private:
    float m_normalDropRate = 0;
    bool m_reduced = false;
};
