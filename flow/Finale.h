#pragma once
// The end of the packs: winning the last level of the last pack brings, once the won screen
// has shown its result, a finale over it: the stars earned out of all there are, and the daily
// board offered (OnDailyChosen; the scene starts it).
#include "flow/GameplayController.h"
#include "flow/MenuController.h"
#include "platform/SpriteAsset.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "popups/PopupFactory.h"

class Finale : public platform::Component {
public:
    static constexpr const char* TITLE_KEY = "finale_title";
    static constexpr const char* MESSAGE_KEY = "finale_message"; // <int1> of <int2> stars
    static constexpr const char* DAILY_KEY = "endless_daily";
    static constexpr const char* SHOW_TASK = "ShowFinale";

    // Set in the scene.
    platform::Ref<MenuController> m_menus;
    platform::Ref<GameplayController> m_gameplay;
    platform::Ref<PopupFactory> m_popups;
    platform::Sprite m_icon;
    // Real seconds on the won screen before the finale: the count-up and the stars come first.
    float m_delay = 2.0f;

    platform::Event<> OnDailyChosen;

    // Shows the finale now.
    void Show();

protected:
    void Start() override;

private:
    void MenuSet(MenuController::MenuID id);
    platform::Task ShowAfterTheResult();
};
