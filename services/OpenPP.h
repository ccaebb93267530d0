#pragma once
// Opens the privacy policy's web page. The policy itself ships with the game and shows in a
// popup (the scene's privacy button); the web page is its extra.
#include "platform/core/Component.h"
#include "services/WebLinks.h"

#include <string>

class OpenPP : public platform::Component {
public:
    // Set in the scene.
    std::string m_privacyPolicyURL = "https://saguaro.example.org/privacy";
    // Raised with the address when it could not be opened, so the player can be told.
    WebLinks::LinkEvent OnOpenFailed;

    void OPP();
};
