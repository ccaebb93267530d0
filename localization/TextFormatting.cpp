/*
 * Produces the string a label is to show, leaving the case rules to the platform's culture-aware
 * functions and handing back the label's present text when the value cannot be used.
 */
#include "localization/TextFormatting.h"

#include "platform/text/TextCase.h"

namespace Localization {

std::string ApplyFormatting(TextFormatting format, const std::string& value,
                            const std::string& labelText) {
    switch (format) {
    case TextFormatting::Unchanged:
        return value;
    case TextFormatting::UpperCase:
        return platform::ToUpper(value, platform::CurrentCulture());
    case TextFormatting::LowerCase:
        return platform::ToLower(value, platform::CurrentCulture());
    case TextFormatting::TitleCase:
        return platform::ToTitle(value, platform::CurrentCulture());
    case TextFormatting::SentenceCase:
        // With the label at "Play" and an empty value, this returns "Play", whereas Unchanged
        // would return the empty value and blank the label.
        if (value.empty())
            return labelText;
        return platform::UpperFirst(value, platform::CurrentCulture());
    }
    return labelText;
}

} // namespace Localization
