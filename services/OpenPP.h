#pragma once
// The privacy-policy button.
#include "platform/core/Component.h"

#include <string>

class OpenPP : public platform::Component {
public:
    // Set in the scene.
    std::string m_privacyPolicyURL = "https://saguaro.example.org/privacy";

    void OPP();
};
