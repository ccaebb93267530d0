#pragma once
// Reduced motion: the handle spin, the water run, the cactus's growing and reviving, the wait
// before the result screen and the count-ups go by several times faster, and the spray throws
// fewer drops. Only durations and speeds change: the events come in the same order and the
// result is the same. The scene's own values are the normal ones.
#include "board/CactusController.h"
#include "board/PipesController.h"
#include "flow/GameController.h"
#include "flow/ScoreCountUp.h"
#include "flow/UIStarGroupAnimated.h"
#include "platform/ParticleEmitter.h"
#include "platform/core/Component.h"

#include <vector>

class ReducedMotion : public platform::Component {
public:
    static constexpr float SPEED_UP = 6;
    static constexpr float FEWER_DROPS = 0.3f;

    // Set in the scene.
    platform::Ref<PipesController> m_board;
    platform::Ref<CactusController> m_cactus;
    platform::Ref<platform::ParticleEmitter> m_spray;
    platform::Ref<GameController> m_game;
    std::vector<platform::Ref<ScoreCountUp>> m_countUps;
    std::vector<platform::Ref<UIStarGroupAnimated>> m_starGroups;

    void Apply(bool reduced);
    bool Reduced() const { return m_reduced; }

protected:
    void Awake() override;

private:
    struct Normal {
        float handleTurnSpeed = 0, fillSpeed = 0, spawnTime = 0, reviveTime = 0, dropRate = 0,
              endGameDelay = 0;
        std::vector<float> countUps, starDelays;
    } m_normal;
    bool m_reduced = false;
};
