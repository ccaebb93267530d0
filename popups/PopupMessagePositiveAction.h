#pragma once
// A popup with one action button. The button's label text found at the first Init is the
// template's label, restored by every Reset.
#include "popups/Popup.h"

class PopupMessagePositiveAction : public Popup {
public:
    using Popup::Set;

    // Set in the template.
    platform::Ref<platform::Button> positiveActionButton;

    bool Init() override;
    void Reset() override;
    void Set(const PopupInfo& info) override;

    // nullopt leaves the label as Reset restored it.
    void SetPositiveButtonText(const std::optional<std::string>& text);

protected:
    // One click listener: the action (when given), the click sound, then Hide.
    void WireButton(const platform::Ref<platform::Button>& button, const PopupAction& action);

    std::string m_initPositiveActionbuttonText;
    platform::Ref<platform::Text> m_positiveActionbuttonText;
};
