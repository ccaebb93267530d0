/*
 * Builds the messages of the text lookup failures and hands each to its standard base class, so
 * what() returns it.
 */
#include "localization/Exceptions.h"

namespace Localization::Exceptions {

NoInstance::NoInstance() : std::logic_error("No language manager is running") {}

NoKeyFound::NoKeyFound(const std::string& key) : std::out_of_range("Missing key: " + key) {}

LanguageFileMissing::LanguageFileMissing(const std::string& language)
    : std::runtime_error("Missing language: " + language) {}

} // namespace Localization::Exceptions
