#pragma once
// Where a label's text breaks into lines: at the places the language's rules allow (ICU's
// line break iterator: spaces, and between most Chinese and Japanese characters, never before
// a closing mark such as "。"), filling each line as far as the width allows. A line's last
// line that would hold a lone word or a closing syllable ("ます。") alone takes more from the
// lines above, as long as the text keeps its number of lines: the lines are then evened out.
// Explicit line breaks ("\n") always break. The width is measured by the caller's text
// facility, so the same rules serve every backend.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The drawn width of a piece of text (its trailing spaces already cut off).
using TextWidth = std::function<float(std::string_view utf8)>;

// `localeTag` picks the language's rules ("ja", "de"; "" = the common ones). A piece that
// cannot break and is wider than maxWidth gets a line of its own.
std::vector<std::string> BreakLines(std::string_view utf8, std::string_view localeTag,
                                    float maxWidth, const TextWidth& width);

} // namespace platform
