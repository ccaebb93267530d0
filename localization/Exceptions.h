#pragma once
// The three ways a text lookup can fail. Nothing in the game catches them: the engine logs
// the message and ends the call that asked, so a label simply keeps what it showed before.
#include <stdexcept>
#include <string>

namespace Localization::Exceptions {

// Get or GetFont while no language manager is in the scene.
class NoInstance : public std::logic_error {
public:
    NoInstance();
};

// "Missing key: " + key.
class NoKeyFound : public std::out_of_range {
public:
    explicit NoKeyFound(const std::string& key);
};

// "Missing language: " + the file tag, or + a language name and a hint for the developer.
class LanguageFileMissing : public std::runtime_error {
public:
    explicit LanguageFileMissing(const std::string& language);
};

} // namespace Localization::Exceptions
