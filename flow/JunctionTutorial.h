#pragma once
// The tutorial step about junctions: when a level with a tee or a cross opens and the player
// has won no level yet, a tip under the board says that water at a junction always keeps to
// one way and that the light blue shows where it flows. It stops nothing: the level plays on
// under it, and it goes after a few turns (by then the reach shows what it says, and upright
// it lies over the board's last rows) or with that level. Once a level is won it is not shown
// again, so it needs no stored key of its own.
#include "flow/MenuController.h"
#include "levels/LevelController.h"
#include "platform/core/Component.h"

#include <vector>

class JunctionTutorial : public platform::Component {
public:
    // Set in the scene: the tip (hidden until shown), the level and the menus.
    platform::Ref<platform::SceneObject> m_tip;
    platform::Ref<::LevelController> m_levelController;
    platform::Ref<MenuController> m_menus;

    // Whether the board holds a tee or a cross.
    static bool HasJunction(const Play& play);
    static bool AnyLevelWon(const std::vector<Pack>& packs);

protected:
    void Start() override;
    void Update() override;

private:
    static constexpr int TURNS_SHOWN = 3;

    void Turned();
    void Hide();

    int m_turnsSeen = 0;
    bool m_levelOpening = false;
};
