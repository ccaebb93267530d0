/*
 * Gives the one-button popup a second button that goes through the same cycle: its template label
 * is kept by Init, restored by Reset, and replaced by Set when the description has text for it.
 * Init, Reset and Set each run the base version first.
 */
#include "popups/PopupMessagePositiveNegativeAction.h"

bool PopupMessagePositiveNegativeAction::Init() {
    if (!PopupMessagePositiveAction::Init())
        return false;
    m_negativeActionbuttonText.Reset(LabelOf(negativeActionButton));
    if (auto* label = m_negativeActionbuttonText.Get())
        m_initNegativeActionButtonText = label->text;
    return true;
}

void PopupMessagePositiveNegativeAction::Reset() {
    // The base Reset calls Init, which is virtual, so the lookup of the negative label comes
    // before its text is restored below.
    PopupMessagePositiveAction::Reset();
    if (auto* label = m_negativeActionbuttonText.Get())
        label->text = m_initNegativeActionButtonText;
}

void PopupMessagePositiveNegativeAction::Hide() {
    Popup::Hide();
}

void PopupMessagePositiveNegativeAction::Set(const PopupInfo& info) {
    PopupMessagePositiveAction::Set(info);
    WireButton(negativeActionButton, info.onNegativeAction);
    SetNegativeButtonText(info.negativeButtonText);
}

void PopupMessagePositiveNegativeAction::SetNegativeButtonText(
    const std::optional<std::string>& text) {
    if (auto* label = m_negativeActionbuttonText.Get(); label && text)
        label->text = *text;
}
