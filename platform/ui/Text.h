/*
 * Holds a label's wording and styling as plain public fields; it has no behaviour of its own, so
 * assigning one runs nothing here.
 */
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
    Color color{1, 1, 1, 1};
    Align horizontal = Align::Center;
    Align vertical = Align::Center;
    bool wrap = true;
    bool raycastTarget = false;
};

} // namespace platform
