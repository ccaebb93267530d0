#pragma once
// A button that opens one web page, set per instance in the scene.
#include "platform/core/Component.h"
#include "services/WebLinks.h"

#include <string>

class LinkAccess : public platform::Component {
public:
    std::string url = "https://saguaro.example.org/";
    // Raised with the address when it could not be opened, so the player can be told.
    WebLinks::LinkEvent OnOpenFailed;

    void Access();
};
