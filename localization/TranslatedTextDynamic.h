#pragma once
// A translated label with fixed placeholders filled in: toReplace[i] becomes
// valuesToReplaceWith[i], pair after pair, before the letter case is changed. Like
// TranslatedText, it follows a language change at once.
#include "localization/TextFormatting.h"
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace Localization {

class TranslatedTextDynamic : public platform::Component {
public:
    std::string key;
    std::vector<std::string> toReplace;
    std::vector<std::string> valuesToReplaceWith;
    TextFormatting format = TextFormatting::Unchanged;
    bool useTextFont = false;
    platform::Ref<platform::Text> text;
    bool skipEnable = true;

    void UpdateText();

protected:
    void Start() override;
    void OnEnable() override;
};

} // namespace Localization
