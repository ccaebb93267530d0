// A language file as the language manager reads it.
#include "localization/LanguageFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Localization::LanguageFile::Table fields;
    try {
        Localization::LanguageFile::Read({reinterpret_cast<const char*>(data), size}, fields);
    } catch (const Localization::LanguageFile::DuplicateKey&) {
        // A key written twice is refused, as the file's format says.
    }
    return 0;
}
