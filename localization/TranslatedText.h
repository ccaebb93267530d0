#pragma once
// Shows the text of one language key on the text label of its own object, in the language's
// font unless useTextFont keeps the label's own. It fills the label when it first runs, again
// each later time it is enabled, and at once when the language changes.
#include "localization/TextFormatting.h"
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

#include <string>

namespace Localization {

class TranslatedText : public platform::Component {
public:
    std::string key;
    TextFormatting format = TextFormatting::Unchanged;
    bool useTextFont = false;
    platform::Ref<platform::Text> text;
    bool skipEnable = true; // the first enabling comes before Start, which fills the label

    void UpdateText();

protected:
    void Start() override;
    void OnEnable() override;
};

} // namespace Localization
