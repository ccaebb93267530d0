#pragma once
// How a label's text is set into its box, the same for every backend: a text too wide for its
// box is first set smaller, down to a floor; then, where the box holds more than one line, it
// wraps (at the largest size whose lines fit); only then is it cut short with "…". A box tall
// enough for two lines at the label's own size (a paragraph) wraps first and shrinks its
// lines only when there are too many of them. The widths come from the caller's fonts.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct TextBox {
    float width = 0, height = 0; // pixels
    int pixels = 0;              // the label's own size
    int floor = 0;               // the smallest size it may take; a smaller own size is raised
    bool wrap = true;            // may take more than one line
};

struct FittedText {
    int pixels = 0;
    std::vector<std::string> lines;
    bool cut = false; // ellipsized
};

// Lines stand one step below each other, the same step in every language.
int LineStep(int pixels);

// The drawn width of `utf8` at `pixels`.
using SizedWidth = std::function<float(std::string_view utf8, int pixels)>;
// The height of one line at `pixels` (the font's, marks above and below included).
using LineHeight = std::function<float(int pixels)>;

// The lines, one step apart, must stand inside the box's height too.
FittedText FitText(std::string_view utf8, std::string_view localeTag, const TextBox& box,
                   const SizedWidth& width, const LineHeight& height);

} // namespace platform
