#pragma once
// A popup with two action buttons; the second one answers "no".
#include "popups/PopupMessagePositiveAction.h"

class PopupMessagePositiveNegativeAction : public PopupMessagePositiveAction {
public:
    using PopupMessagePositiveAction::Set;

    // Set in the template.
    platform::Ref<platform::Button> negativeActionButton;

    bool Init() override;
    void Reset() override;
    void Hide() override;
    void Set(const PopupInfo& info) override;

    void SetNegativeButtonText(const std::optional<std::string>& text);

protected:
    std::string m_initNegativeActionButtonText;
    platform::Ref<platform::Text> m_negativeActionbuttonText;
};
