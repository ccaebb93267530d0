#pragma once
// A two-button popup with a third, advert button. No code here gives the advert button an
// action: the template wires it (see PopupTemplates).
#include "popups/PopupMessagePositiveNegativeAction.h"

class PopupAd : public PopupMessagePositiveNegativeAction {
public:
    // Set in the template.
    platform::Ref<platform::Button> adButton;

    bool Init() override;
    void Reset() override;

    void SetAdButtonText(const std::optional<std::string>& text);

protected:
    std::string m_initAdButtonText;
    platform::Ref<platform::Text> m_adButtonText;
};
