/*
 * Fills, shows and hides one dialog, using its object's active flag as its visibility. Init
 * switches the object off once; Set then resets the popup and fills its holders, and Show switches
 * it on and starts the growth. Hide runs the onHidden callbacks before switching the object off,
 * because OnDisable empties that event. Callbacks therefore last for one showing, and Set has to
 * be called again to supply new ones.
 */
#include "popups/Popup.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Tween.h"

namespace {

void SetHolderActive(platform::Component* holder, bool active) {
    if (holder)
        holder->Owner().SetActive(active);
}

} // namespace

bool Popup::IsShowing() const {
    return Owner().ActiveSelf();
}

void Popup::Awake() {
    Init();
}

bool Popup::Init() {
    // Reset calls Init again on each Set, and Awake may come after Set, so the body must run once
    // only; a repeat would switch off a popup already on show.
    if (m_init)
        return false;
    m_init = true;
    Owner().SetActive(false);
    return true;
}

void Popup::Reset() {
    Init();
    HideIcon();
}

void Popup::Set(const std::string& title, platform::Sprite icon, const std::string& message,
                PopupEvent onHiddenCallback) {
    Reset();
    SetMessage(message);
    SetTitle(title);
    SetIcon(std::move(icon));
    // Stored last, because Reset may switch the object off through Init, and OnDisable clears
    // onHidden.
    onHidden = std::move(onHiddenCallback);
}

void Popup::Set(const PopupInfo& info) {
    Set(info.title, info.icon, info.message, info.onHidden);
}

void Popup::Show() {
    // Ends a growth still running from an earlier Show, so that two tasks never set the scale
    // together.
    StopAllTasks();
    m_displayed = true;
    Owner().SetActive(true);
    if (m_showDuration > 0 && Owner().ActiveInHierarchy())
        StartTask(GrowIn(), "GrowIn");
}

void Popup::Hide() {
    onHidden.Invoke(*this);
    m_displayed = false;
    Owner().SetActive(false);
}

void Popup::OnDisable() {
    // Whatever made us inactive, the callbacks given by Set have had their one chance.
    onHidden = PopupEvent{};
    // A popup hidden halfway through its growth would otherwise keep the smaller scale.
    Owner().SetLocalScale({1, 1, 1});
}

void Popup::LateUpdate() {
    if (GetEngine().GetInput().BackKeyDown())
        Hide();
}

platform::Task Popup::GrowIn() {
    const auto grow = [this](float t) {
        // Ease out: quick start, soft landing.
        const float eased = 1.0f - (1.0f - t) * (1.0f - t);
        // From a start scale of 0.85, halfway through (t = 0.5) eased is 0.75 and the scale
        // 0.9625; at t = 1 it is exactly 1.
        const float scale = m_showStartScale + (1.0f - m_showStartScale) * eased;
        Owner().SetLocalScale({scale, scale, 1});
    };
    // The frame the popup appears in shows it at its start scale; it grows from the next.
    grow(0);
    co_await platform::NextFrame{};
    co_await platform::Tween(m_showDuration, platform::Tween::Unscaled, grow);
}

void Popup::SetTitle(const std::string& title) {
    if (title.empty()) {
        // The old wording stays in the switched-off holder until a title that is not empty
        // replaces it.
        HideTitle();
        return;
    }
    if (auto* holder = titleHolder.Get())
        holder->text = title;
    ShowTitle();
}

void Popup::ShowTitle() {
    SetHolderActive(titleHolder.Get(), true);
}

void Popup::HideTitle() {
    SetHolderActive(titleHolder.Get(), false);
}

void Popup::SetMessage(const std::string& message) {
    auto* holder = messageHolder.Get();
    if (message.empty() || !holder) {
        HideMessage();
        return;
    }
    holder->text = message;
    ShowMessage();
}

void Popup::ShowMessage() {
    SetHolderActive(messageHolder.Get(), true);
}

void Popup::HideMessage() {
    SetHolderActive(messageHolder.Get(), false);
}

void Popup::SetIcon(platform::Sprite icon) {
    auto* holder = iconHolder.Get();
    if (!icon || !holder) {
        HideIcon();
        return;
    }
    holder->sprite = std::move(icon);
    ShowIcon();
}

void Popup::ShowIcon() {
    SetHolderActive(iconHolder.Get(), true);
}

void Popup::HideIcon() {
    SetHolderActive(iconHolder.Get(), false);
}

platform::Text* Popup::LabelOf(const platform::Ref<platform::Button>& button) {
    auto* b = button.Get();
    // The result is nullptr both for an unset button and for one with no label, so callers must
    // check it.
    return b ? b->Owner().GetComponentInChildren<platform::Text>() : nullptr;
}
