#pragma once
// Leaving the game on a desktop: the main menu's Quit button ends the game, and the back key on
// the main menu asks first ("Quit the game?": yes quits; no, the close button or the back key
// again stays). Progress is kept as it is made, so quitting loses nothing. A page in a browser
// offers neither: the button hides and the back key asks nothing (platform/Device.h).
#include "platform/core/Component.h"
#include "popups/PopupFactory.h"

class QuitOffer : public platform::Component {
public:
    // Set in the scene.
    platform::Ref<PopupFactory> m_popupFactory;
    platform::Ref<platform::SceneObject> m_button; // the main menu's Quit button

    // Whether this platform lets the game end itself.
    bool Available() const;
    // The question, where quitting is available.
    void Ask();
    void Quit();

protected:
    void Start() override;
};
