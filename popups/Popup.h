#pragma once
// A small dialog over the menus: optional title, message and icon. A popup hides itself as
// soon as it exists; only Show makes it visible. The richer kinds add action buttons.
//
// Every holder is optional, so a template can leave out what it does not draw.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "popups/PopupInfo.h"

#include <string>

class Popup : public platform::Component {
public:
    using PopupEvent = PopupInfo::PopupEvent;
    using PopupAction = PopupInfo::PopupAction;

    // Set in the template.
    bool disableOtherInput = true;
    platform::Ref<platform::Text> titleHolder;
    platform::Ref<platform::Text> messageHolder;
    platform::Ref<platform::Image> iconHolder;
    // Seconds of real time the popup takes to grow to full size when shown; 0 shows it at
    // once. Real time, because popups open while the game is paused.
    float m_showDuration = 0.18f;
    float m_showStartScale = 0.85f;

    PopupEvent onHidden;

    bool displayed() const { return m_displayed; }
    // The popup's own flag, whatever its parents say.
    bool IsShowing() const;

    virtual bool Init();
    virtual void Reset();
    virtual void Set(const std::string& title, platform::Sprite icon, const std::string& message,
                     PopupEvent onHiddenCallback);
    virtual void Set(const PopupInfo& info);
    virtual void Show();
    virtual void Hide();

    void SetTitle(const std::string& title);
    void ShowTitle();
    void HideTitle();
    void SetMessage(const std::string& message);
    void ShowMessage();
    void HideMessage();
    void SetIcon(platform::Sprite icon);
    void ShowIcon();
    void HideIcon();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    // The first text label on `button`'s object or below it.
    static platform::Text* LabelOf(const platform::Ref<platform::Button>& button);

private:
    platform::Task GrowIn();

    bool m_displayed = false;
    bool m_init = false;
};
