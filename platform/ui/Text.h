#pragma once
#include "platform/TextStyle.h"
#include "platform/core/Component.h"
#include "platform/core/Maths.h"

#include <string>

namespace platform {

class Text : public Component {
public:
    using Align = TextAlign;
    std::string text;
    Font font;
    float fontSize = 40; // canvas units
    // A text too long for its box is set smaller, never under this many points (CSS pixels in
    // the browser), then wraps where the box holds more lines, and only then is cut short with
    // "…"; a fontSize drawn smaller than this on the screen is raised to it.
    float minPoints = 14;
    Color color{1, 1, 1, 1};
    Align horizontal = Align::Center;
    Align vertical = Align::Center;
    bool wrap = true;
    bool raycastTarget = false;
};

} // namespace platform
