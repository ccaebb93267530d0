/*
 * Queues popup descriptions and turns each into a live popup cloned from its kind's template.
 * CreatePopup with a description queues it and shows it at once if the displayed flag is clear;
 * otherwise it waits until HidePopup asks for the next. Prepare hooks HidePopup into the popup's
 * onHidden event, so a popup that hides itself moves the queue on and gets destroyed. Simple
 * popups skip the queue and the displayed list but still set the flag, which is why the flag and
 * the list are checked separately.
 */
#include "popups/PopupFactory.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneSingleton.h"
#include "popups/PopupTemplates.h"

#include <stdexcept>

platform::Ref<PopupFactory> PopupFactory::m_instance;

PopupFactory::PopupFactory() {
    // The index is the numeric value of the PopupType, the same mapping TemplateOf relies on.
    for (std::size_t i = 0; i < KIND_COUNT; ++i)
        popupTemplates[i] = PopupTemplates::Default(static_cast<PopupType>(i));
}

PopupFactory* PopupFactory::instance() {
    PopupFactory* found = platform::CachedInScene(m_instance);
    if (!found)
        platform::Log::Error("Missing PopupFactory");
    return found;
}

void PopupFactory::SetInstance(PopupFactory* factory) {
    m_instance.Reset(factory);
}

void PopupFactory::Awake() {
    // The last factory created wins.
    m_instance.Reset(this);
    m_popupsQueue.clear();
    m_popupsDisplayed.clear();
    EnableOtherInput();
}

Popup* PopupFactory::currentPopup() const {
    // The flag can be set while the list is empty, when only simple popups are up, and front()
    // needs an entry.
    if (!m_popupDisplayed || m_popupsDisplayed.empty())
        return nullptr;
    return m_popupsDisplayed.front().Get();
}

Popup* PopupFactory::CreatePopup(PopupInfo popupInfo) {
    m_popupsQueue.push_back(std::move(popupInfo));
    // Here nullptr means the description is waiting in the queue, not that it was lost.
    if (m_popupDisplayed)
        return nullptr;
    return DisplayNextPopup();
}

void PopupFactory::CreatePopup(const std::string& message) {
    // With queueLength 10, a message is dropped once ten descriptions wait. A negative length
    // counts as 0, which drops every message.
    if (m_popupsQueue.size() >= static_cast<std::size_t>(std::max(queueLength, 0)))
        return;
    CreatePopup(PopupInfo(PopupType::Message, "", message));
}

void PopupFactory::CreatePopup(PopupType type) {
    if (!m_popupDisplayed || m_popupsDisplayed.empty()) {
        // With only simple popups up there is no listed popup to wait for; showing it now is
        // better than dropping the request.
        CreateSimplePopup(type);
        return;
    }
    Popup* latest = m_popupsDisplayed.back().Get();
    if (!latest) {
        CreateSimplePopup(type);
        return;
    }
    // The request waits on the newest listed popup and never enters m_popupsQueue, so the queue's
    // length does not limit it.
    latest->onHidden.Subscribe(*this, [this, type](Popup&) { CreateSimplePopup(type); });
}

void PopupFactory::CreateSimplePopup(PopupType popupType) {
    PopupInfo info(popupType, "", "");
    if (Popup* popup = InstantiatePopup(popupType))
        DisplayPopupSimple(*popup, std::move(info));
}

Popup* PopupFactory::DisplayNextPopup() {
    if (m_popupsQueue.empty())
        return nullptr;
    PopupInfo next = std::move(m_popupsQueue.front());
    m_popupsQueue.pop_front();
    return DisplayPopup(std::move(next));
}

Popup* PopupFactory::DisplayPopup(PopupInfo info) {
    // Set before cloning, so a CreatePopup call made while the clone wakes up queues its
    // description instead of showing a second popup.
    m_popupDisplayed = true;
    platform::SceneObject& clone = Clone(info.popupType);
    // Waking up, the popup hides itself until Show.
    clone.SetActive(true);
    Popup* popup = clone.GetComponentInChildren<Popup>();
    if (!popup) {
        platform::Log::Error("Popup template " + TemplateOf(info.popupType).name +
                             " holds no popup");
        Owner().GetScene().Destroy(clone);
        // When HidePopup asked for this popup, the departing one may still be listed; the flag
        // then stays set and HidePopup settles it.
        if (m_popupsDisplayed.empty())
            m_popupDisplayed = false;
        return nullptr;
    }
    return DisplayPopup(*popup, std::move(info));
}

void PopupFactory::Prepare(Popup& popup, PopupInfo& info) {
    // The popup's own hiding takes it off the factory's books.
    platform::Ref<Popup> shown(popup);
    // Subscribed before popup.Set, which copies the event into the popup; a handler added to info
    // afterwards would never reach it.
    info.onHidden.Subscribe(*this, [this, shown](Popup&) {
        if (Popup* p = shown.Get())
            HidePopup(*p);
    });
    popup.Set(info);
    DisableOtherInput(popup);
}

Popup* PopupFactory::DisplayPopup(Popup& popup, PopupInfo info) {
    Prepare(popup, info);
    m_popupsDisplayed.emplace_back(popup);
    popup.Show();
    OnPopupCreated.Invoke(popup);
    return &popup;
}

void PopupFactory::DisplayPopupSimple(Popup& popup, PopupInfo info) {
    m_popupDisplayed = true;
    // This clone is still inactive. Prepare reaches Popup::Init through Set, so when Show wakes
    // the popup, its Awake finds Init already done and does not hide it again.
    Prepare(popup, info);
    popup.Show();
}

void PopupFactory::HidePopup(Popup& popup) {
    // Input is freed before the next popup is shown, because that popup may switch the panel on
    // again; the other way round, the panel would be off behind it.
    EnableOtherInput();
    DisplayNextPopup();
    // The next popup is listed before the old one leaves: with A shown and B queued, the list goes
    // from A to A, B and then B. It never runs empty in between, so the flag stays set. References
    // to popups that no longer exist are dropped too.
    std::erase_if(m_popupsDisplayed,
                  [&popup](const platform::Ref<Popup>& p) { return !p || p.Get() == &popup; });
    if (m_popupsDisplayed.empty())
        m_popupDisplayed = false;
    // Listeners still get a usable popup here, and they hear of the next popup's creation before
    // this one's destruction.
    OnPopupDestroyed.Invoke(popup);
    Owner().GetScene().Destroy(popup.Owner());
}

void PopupFactory::DisableOtherInput(const Popup& popup) {
    if (popup.disableOtherInput)
        if (auto* panel = backgroundPanel.Get())
            panel->SetActive(true);
}

void PopupFactory::EnableOtherInput() {
    if (auto* panel = backgroundPanel.Get())
        panel->SetActive(false);
}

Popup* PopupFactory::InstantiatePopup(PopupType type) {
    return Clone(type).GetComponent<Popup>();
}

Popup* PopupFactory::GetPopup(PopupType type) {
    const auto index = static_cast<std::size_t>(type);
    // at() throws for a kind outside the array, so the plain indexing further down stays in range.
    if (Popup* kept = m_prototypePopups.at(index).Get())
        return kept;
    if (!m_prototypes) {
        // One inactive holder serves all kinds and is made on the first request; the popups kept
        // under it are reused by later calls.
        platform::SceneObject& holder = Owner().GetScene().CreateObject("PopupTemplates", &Owner());
        holder.SetActive(false);
        m_prototypes.Reset(&holder);
    }
    platform::Template tmpl = TemplateOf(type);
    tmpl.active = true; // inactive anyway: its holder is
    platform::SceneObject& kept = Owner().GetScene().Instantiate(tmpl, m_prototypes.Get());
    m_prototypePopups[index].Reset(kept.GetComponent<Popup>());
    return m_prototypePopups[index].Get();
}

PopupType PopupFactory::GetPopupType(const Popup& popup) const {
    for (std::size_t i = 0; i < KIND_COUNT; ++i) {
        // Matching goes by object name, so renaming a clone breaks the lookup, and of two
        // templates with the same name the lower index wins.
        if (popupTemplates[i].name == popup.Owner().Name())
            return static_cast<PopupType>(i);
    }
    throw std::invalid_argument("Given popup is not in the popups list.");
}

const platform::Template& PopupFactory::TemplateOf(PopupType type) const {
    return popupTemplates.at(static_cast<std::size_t>(type));
}

platform::SceneObject& PopupFactory::Clone(PopupType type) {
    // Works on a copy, so clearing the active flag leaves the stored template as the scene set it.
    platform::Template tmpl = TemplateOf(type);
    // Cloned inactive so that the caller decides when the popup wakes up.
    tmpl.active = false;
    return Owner().GetScene().Instantiate(tmpl, &Owner());
}
