#pragma once
// The one place that makes popups: clones the kind's template, fills it from a description,
// shows descriptions one at a time, blocks the screens behind with the background panel and
// announces every popup it shows and destroys (the game controller pauses on those).
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Scene.h"
#include "popups/Popup.h"
#include "popups/PopupInfo.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

class PopupFactory : public platform::Component {
public:
    using PopupType = ::PopupType;
    using PopupInfo = ::PopupInfo;
    using PopupEvent = platform::Event<Popup&>;

    static constexpr std::size_t KIND_COUNT = 4;

    PopupEvent OnPopupCreated;   // after a popup has been shown through DisplayPopup
    PopupEvent OnPopupDestroyed; // in HidePopup, just before the popup's object goes

    // Set in the scene.
    platform::Ref<platform::SceneObject> backgroundPanel;
    // Template of kind i at index i. They start as our default popups (PopupTemplates); the
    // scene may replace any of them.
    std::array<platform::Template, KIND_COUNT> popupTemplates;
    int queueLength = 10;

    PopupFactory();

    // The singleton: the cached factory, else the first one in the loaded scene; nullptr
    // (with "Missing PopupFactory" logged) when there is none.
    static PopupFactory* instance();
    static void SetInstance(PopupFactory* factory);

    // The oldest listed popup while the displayed flag is set, else nullptr.
    Popup* currentPopup() const;
    bool popupOrMessageActive() const { return m_popupDisplayed; }
    bool popupActive() const { return m_popupDisplayed; }

    Popup* CreatePopup(PopupInfo popupInfo);
    void CreatePopup(const std::string& message);
    void CreatePopup(PopupType type);
    void CreateSimplePopup(PopupType popupType);
    Popup* DisplayNextPopup();
    Popup* DisplayPopup(PopupInfo info);
    Popup* DisplayPopup(Popup& popup, PopupInfo info);
    void DisplayPopupSimple(Popup& popup, PopupInfo info);
    void HidePopup(Popup& popup);
    void DisableOtherInput(const Popup& popup);
    void EnableOtherInput();
    // A clone of the kind's template under the factory, not activated.
    Popup* InstantiatePopup(PopupType type);
    // The popup of the template itself, kept inactive under the factory, never shown.
    Popup* GetPopup(PopupType type);
    // Throws std::invalid_argument for a popup whose name matches no template.
    PopupType GetPopupType(const Popup& popup) const;

    std::size_t QueuedCount() const { return m_popupsQueue.size(); }
    std::size_t DisplayedCount() const { return m_popupsDisplayed.size(); }

protected:
    void Awake() override;

private:
    const platform::Template& TemplateOf(PopupType type) const;
    // Fills the popup from its info, ties its hiding to the factory and blocks other input.
    void Prepare(Popup& popup, PopupInfo& info);
    platform::SceneObject& Clone(PopupType type);

    static platform::Ref<PopupFactory> m_instance;
    std::vector<platform::Ref<Popup>> m_popupsDisplayed;
    std::deque<PopupInfo> m_popupsQueue;
    bool m_popupDisplayed = false;
    platform::Ref<platform::SceneObject> m_prototypes;
    std::array<platform::Ref<Popup>, KIND_COUNT> m_prototypePopups;
};
