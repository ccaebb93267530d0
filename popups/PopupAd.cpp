/*
 * Remembers the advert button's template wording at first set-up, so that Reset can undo what
 * SetAdButtonText wrote.
 */
#include "popups/PopupAd.h"

bool PopupAd::Init() {
    // A false result skips the capture, so wording set later is not mistaken for the template's.
    if (!PopupMessagePositiveNegativeAction::Init())
        return false;
    m_adButtonText.Reset(LabelOf(adButton));
    if (auto* label = m_adButtonText.Get())
        m_initAdButtonText = label->text;
    return true;
}

void PopupAd::Reset() {
    PopupMessagePositiveNegativeAction::Reset();
    if (auto* label = m_adButtonText.Get())
        label->text = m_initAdButtonText;
}

void PopupAd::SetAdButtonText(const std::optional<std::string>& text) {
    // The label may have been added to the button after the first Init.
    if (!m_adButtonText)
        m_adButtonText.Reset(LabelOf(adButton));
    // No value leaves the label alone; an empty string blanks it.
    if (auto* label = m_adButtonText.Get(); label && text)
        label->text = *text;
}
