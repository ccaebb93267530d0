#pragma once
// Hints: the hint button (and the H key) in a level shows the next piece to turn on the
// cheapest route that solves the board as it stands, the cell glowing with the turns it needs,
// for one move of the budget; when no route is left within the moves, a message says so. The
// glow goes with the next turn and with the level.
#include "flow/MenuController.h"
#include "levels/LevelController.h"
#include "platform/SpriteAsset.h"
#include "platform/SpriteRenderer.h"
#include "platform/core/Component.h"

#include <optional>
#include <vector>

class HintController : public platform::Component {
public:
    // Set in the scene: the level, the menus (a hint is asked for during play only), the glow
    // over the hinted cell and its pictures by the turns needed (1, 2, 3).
    platform::Ref<::LevelController> m_levelController;
    platform::Ref<MenuController> m_menus;
    platform::Ref<platform::SpriteRenderer> m_glow;
    std::vector<platform::Sprite> m_glowSprites;

    // Whether the level in play can buy a hint now (see Play::HintOffered).
    bool Offered();
    void ShowHint();
    // The cell the glow shows, or none.
    std::optional<platform::Vector2Int> Shown() const { return m_shown; }

protected:
    void Start() override;
    void Update() override;

private:
    void Hide();
    void Tell(const char* messageKey);

    std::optional<platform::Vector2Int> m_shown;
};
