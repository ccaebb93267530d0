#pragma once
// A simple particle emitter (the water spray): emits while its object is active, simulates
// in world space on scaled time, drawn as sprites by the draw pass.
#include "platform/SpriteAsset.h"
#include "platform/core/Component.h"

#include <vector>

namespace platform {

class ParticleEmitter : public Component {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0.1f;
    };

    Sprite sprite;
    Color color{1, 1, 1, 1};
    float rate = 60;       // particles per second
    float lifetime = 1.2f; // seconds
    float speedMin = 2, speedMax = 4;
    float angle = 90;  // emission direction, degrees ccw from +x
    float spread = 30; // cone width, degrees
    Vector3 gravity{0, -9.8f, 0};
    float sizeMin = 0.08f, sizeMax = 0.16f;
    int maxParticles = 400;
    int sortingOrder = 60;

    const std::vector<Particle>& Particles() const { return m_particles; }
    bool Emitting() const { return IsActiveAndEnabled(); }

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::vector<Particle> m_particles;
    float m_carry = 0;
};

} // namespace platform
