#pragma once
// Letter case by a culture's rules, through ICU: Turkish "i" capitalises to "İ", German "ß" to
// "SS", Greek drops its accents in capitals. Texts are UTF-8 in and out; a locale is a BCP 47
// tag ("tr-TR", "de"), "" for the root rules. A tag ICU cannot read falls back to the tag of
// its language (see language.h), then to the root rules.
#include <string>
#include <string_view>

namespace platform {

std::string ToUpper(std::string_view text, std::string_view localeTag);
std::string ToLower(std::string_view text, std::string_view localeTag);
// Every word starts with a capital and goes on in small letters, except a word that has no
// small letter at all (an abbreviation such as "OK" or "USA"), which is left as written.
std::string ToTitle(std::string_view text, std::string_view localeTag);
// The first character (a whole grapheme, so "e" plus a combining accent stays together) in
// capitals, the rest untouched.
std::string UpperFirst(std::string_view text, std::string_view localeTag);

// The culture the game's texts follow: the device language of the running engine, "" when
// no engine or device is there to ask.
std::string CurrentCulture();

} // namespace platform
