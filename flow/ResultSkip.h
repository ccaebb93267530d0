#pragma once
// The skip: a tap or click off the buttons, Space or Enter, while the water runs, the cactus
// revives or the second before the result screen passes, shows the result screen at once, with
// the score, stars and saved progress that waiting gives; on a result screen it ends the
// count-ups and shows every star. A press on a button still does what that button does (so
// pausing still stops the water), and Enter or Space belong to a button the keyboard has
// focused.
#include "flow/EndScreen.h"
#include "flow/GameController.h"
#include "flow/MenuController.h"
#include "platform/core/Component.h"

class ResultSkip : public platform::Component {
public:
    // Set in the scene.
    platform::Ref<GameController> m_game;
    platform::Ref<MenuController> m_menus;
    platform::Ref<EndScreen> m_won;
    platform::Ref<EndScreen> m_lost;

protected:
    void Update() override;

private:
    bool Asked();
};
