#pragma once
// Shows one menu screen at a time out of a fixed table, switches the shared background with
// it, keeps the menus left so that a back button can return to them, and tells listeners
// when a menu is left, when one is set and when the back key goes down.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"

#include <optional>
#include <vector>

class MenuController : public platform::Component {
public:
    // The value is also the menu's index in m_Menus.
    enum class MenuID : int {
        Main = 0,
        PackSelect = 1,
        LevelSelect = 2,
        Gameplay = 3,
        EndWon = 4,
        Pause = 5,
        EndLost = 6,
        Settings = 7
    };
    static constexpr int MENU_COUNT = 8;

    struct MenuInfo {
        platform::Ref<platform::SceneObject> reference;
        bool hasBackground = false;
    };

    using MenuEvent = platform::Event<MenuID>;

    // Raised at the end of a switch, with the new menu.
    MenuEvent OnMenuSet;
    // Raised at the start of a switch, with the menu being left.
    MenuEvent OnMenuLeft;
    // Raised when the back key goes down, with the current menu.
    MenuEvent OnBack;

    // Set in the scene: entry i belongs to the menu whose MenuID value is i.
    std::vector<MenuInfo> m_Menus = std::vector<MenuInfo>(MENU_COUNT);
    platform::Ref<platform::SceneObject> m_Background;

    MenuID CurrentMenu() const { return m_currentMenu; }
    // The menu a Back would return to; throws std::logic_error "No previous menu!" when the
    // history is empty or was never made.
    MenuID PreviousMenu() const;
    // The menus left, oldest first; empty until the first switch that asks for history.
    std::vector<MenuID> History() const { return m_menuHistory.value_or(std::vector<MenuID>{}); }

    // The defaults are what a menu button wants: remember where we came from, and do nothing
    // when the menu is already shown.
    void SetMenu(MenuID id, bool addToHistory = true, bool forced = false);
    void Back();

    // Whether a popup or an advert lies over the current menu: they take the back key and
    // every press for themselves.
    bool Covered() const;

protected:
    void Update() override;

private:
    // Absent until the first switch that asks for history, which pushes nothing: the forced
    // start-up switch to the main menu leaves an empty history behind it.
    std::optional<std::vector<MenuID>> m_menuHistory;
    MenuID m_currentMenu = MenuID::Main;
};
