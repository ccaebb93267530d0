/*
 * Each Update moves and ages the live particles, removes the expired ones and then emits new ones,
 * so removals make room under maxParticles within the same frame and new particles start unmoved
 * at age 0.
 */
#include "platform/ParticleEmitter.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

#include <cmath>

namespace platform {

void ParticleEmitter::OnEnable() {
    m_particles.clear();
    m_carry = 0;
}

void ParticleEmitter::Update() {
    const float dt = GetEngine().GetTime().DeltaTime();
    for (auto& p : m_particles) {
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.age += dt;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    // Keeps the fraction between frames: at rate 60 and 0.025 s this adds 1.5, which emits one
    // particle and carries 0.5 over.
    m_carry += rate * dt;
    const Vector3 origin = Owner().Position();
    const float base = angle + Rotation::EulerZ(Owner().Rotation());
    while (m_carry >= 1.0f && static_cast<int>(m_particles.size()) < maxParticles) {
        m_carry -= 1.0f;
        const float a = glm::radians(base + Random::Range(-spread * 0.5f, spread * 0.5f));
        const float speed = Random::Range(speedMin, speedMax);
        m_particles.push_back({origin, Vector3(std::cos(a), std::sin(a), 0) * speed, 0.0f,
                               lifetime * Random::Range(0.7f, 1.0f),
                               Random::Range(sizeMin, sizeMax)});
    }
    // The cap stopped the loop; dropping the backlog avoids a burst once room appears.
    if (m_carry >= 1.0f)
        m_carry = 0;
}

} // namespace platform
