/*
 * Fills a one-button popup from a description and readies it for reuse. Init keeps the template's
 * label text, Reset puts it back, and Set wires the click and applies any new text. Reset has to
 * come before Set, or a description without button text would show the previous one's label.
 */
#include "popups/PopupMessagePositiveAction.h"

#include "audio/AudioController.h"

bool PopupMessagePositiveAction::Init() {
    if (!Popup::Init())
        return false;
    m_positiveActionbuttonText.Reset(LabelOf(positiveActionButton));
    if (auto* label = m_positiveActionbuttonText.Get())
        m_initPositiveActionbuttonText = label->text;
    return true;
}

void PopupMessagePositiveAction::Reset() {
    Init();
    HideIcon();
    if (auto* label = m_positiveActionbuttonText.Get())
        label->text = m_initPositiveActionbuttonText;
}

void PopupMessagePositiveAction::Set(const PopupInfo& info) {
    Popup::Set(info);
    WireButton(positiveActionButton, info.onPositiveAction);
    SetPositiveButtonText(info.positiveButtonText);
}

void PopupMessagePositiveAction::SetPositiveButtonText(const std::optional<std::string>& text) {
    if (auto* label = m_positiveActionbuttonText.Get(); label && text)
        label->text = *text;
}

void PopupMessagePositiveAction::WireButton(const platform::Ref<platform::Button>& button,
                                            const PopupAction& action) {
    auto* b = button.Get();
    if (!b)
        return;
    // Drops the listener of an earlier Set; otherwise a reused popup would run the old action as
    // well as the new one.
    b->onClick.Clear();
    // The listener holds its own copy of the action, so the description need not outlive Set.
    b->onClick.Subscribe(*this, [this, action = PopupAction(action)]() mutable {
        action.Invoke();
        AudioController::PlaySFX(AudioController::UI_BUTTON);
        Hide();
    });
}
