#pragma once
// Letter-case change of a translated label, by the current culture's rules.
#include <string>

namespace Localization {

enum class TextFormatting : int {
    Unchanged = 0,
    UpperCase = 1,
    LowerCase = 2,
    TitleCase = 3,    // every word capitalised; words written all in capitals stay so
    SentenceCase = 4, // first character capitalised, nothing lower-cased
};

// What a label that shows `labelText` shows once `value` is put in it with `format`. An
// empty value in sentence case, and a number outside the enumeration (a scene typo), leave
// the label as it was.
std::string ApplyFormatting(TextFormatting format, const std::string& value,
                            const std::string& labelText);

} // namespace Localization
