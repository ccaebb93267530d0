#pragma once
// A button that opens one web page, set per instance in the scene.
#include "platform/core/Component.h"

#include <string>

class LinkAccess : public platform::Component {
public:
    std::string url = "https://saguaro.example.org/";

    void Access();
};
