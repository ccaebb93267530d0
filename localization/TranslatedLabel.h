#pragma once
// What the two translated text components share.
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>

namespace Localization {

class TranslatedLabel {
public:
    TranslatedLabel() = delete;
    // The label the component found on its object; a clear error when the scene put none there.
    static platform::Text& Require(const platform::Ref<platform::Text>& text,
                                   const platform::Component& owner);
    // The translation of `key` when a language manager is up and has it, `fallback` otherwise:
    // for texts that must read well even in a scene without a manager.
    static std::string TextOr(const std::string& key, const std::string& fallback);
    // Every occurrence of `from`, left to right, without looking again at what was put in.
    // An empty `from` would match everywhere, so it is refused with std::invalid_argument.
    static std::string ReplaceAll(const std::string& value, std::string_view from,
                                  std::string_view to);
};

} // namespace Localization
