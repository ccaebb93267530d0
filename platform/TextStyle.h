#pragma once
// How a label's text is set, shared by the label widget and the draw commands made from it;
// the backend finds the font file and places the lines.
#include <string>

namespace platform {

struct Font {
    std::string family = "DejaVu Sans"; // a fontconfig family name
    bool bold = false;
    friend bool operator==(const Font&, const Font&) = default;
};

enum class TextAlign { Start, Center, End };

} // namespace platform
