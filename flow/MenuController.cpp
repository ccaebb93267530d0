/*
 * Shows a menu by activating its table entry and deactivating the others, with an event before and
 * after. Every change goes through SetMenu, including Back, which passes it the newest history
 * entry. Update only reports the back key; going back is left to the listeners.
 */
#include "flow/MenuController.h"

#include "flow/ScreenLayers.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"

#include <stdexcept>

using namespace platform;

MenuController::MenuID MenuController::PreviousMenu() const {
    if (!m_menuHistory || m_menuHistory->empty())
        throw std::logic_error("No previous menu!");
    return m_menuHistory->back();
}

void MenuController::SetMenu(MenuID id, bool addToHistory, bool forced) {
    if (id == m_currentMenu && !forced)
        return;
    const MenuID left = m_currentMenu;
    OnMenuLeft.Invoke(left);

    const MenuInfo& info = m_Menus.at(static_cast<std::size_t>(id));
    if (m_Background)
        m_Background->SetActive(info.hasBackground);

    if (addToHistory) {
        // A first SetMenu(Main, true, true) creates an empty history; a following
        // SetMenu(PackSelect) pushes Main, which Back then returns to.
        if (m_menuHistory)
            m_menuHistory->push_back(left);
        else
            m_menuHistory.emplace();
    }
    // Set before the objects are switched, so code that runs on their activation already reads the
    // new menu.
    m_currentMenu = id;

    for (std::size_t i = 0; i < m_Menus.size(); ++i) {
        if (SceneObject* menu = m_Menus[i].reference.Get())
            menu->SetActive(i == static_cast<std::size_t>(id));
    }
    OnMenuSet.Invoke(id);
}

void MenuController::Back() {
    if (!m_menuHistory || m_menuHistory->empty())
        return;
    // Adds no history, or the menu being left would be pushed and the pop below would remove that
    // instead.
    SetMenu(m_menuHistory->back(), false, false);
    // A listener of the switch may have changed the history; drop whatever is last now, as
    // long as there is something to drop.
    if (m_menuHistory && !m_menuHistory->empty())
        m_menuHistory->pop_back();
}

bool MenuController::Covered() const {
    const SceneObject* menu = m_Menus.at(static_cast<std::size_t>(m_currentMenu)).reference.Get();
    const Canvas* canvas = menu ? ScreenLayers::CanvasOf(*menu) : nullptr;
    if (canvas == nullptr)
        return false;
    return ScreenLayers::CoveredAbove(Owner().GetScene(), canvas->CurrentScreen(),
                                      canvas->sortingOrder);
}

void MenuController::Update() {
    if (GetEngine().GetInput().BackKeyDown() && OnBack.HasListeners())
        OnBack.Invoke(m_currentMenu);
}
