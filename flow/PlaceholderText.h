#pragma once
// The one bit of text work the in-game displays share: a translated text with a number put in
// place of its placeholder.
#include <string>

namespace FlowText {

// Every occurrence of `placeholder` in `text` becomes `value`; an empty placeholder changes
// nothing.
inline std::string FillPlaceholder(std::string text, const std::string& placeholder,
                                   const std::string& value) {
    if (placeholder.empty())
        return text;
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

} // namespace FlowText
