#include "platform/text/TextCase.h"

#include "platform/Device.h"
#include "platform/core/Engine.h"
#include "platform/text/Language.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace platform {

namespace {

icu::Locale LocaleOf(std::string_view tag) {
    if (tag.empty())
        return icu::Locale::getRoot();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(
        icu::StringPiece(tag.data(), static_cast<int32_t>(tag.size())), status);
    if (U_SUCCESS(status) && !locale.isBogus())
        return locale;
    // Devices sometimes hand over POSIX names ("tr_TR.UTF-8"); their language is enough.
    std::string fallback = LocaleTagFor(LanguageFromTag(tag));
    if (fallback.empty())
        return icu::Locale::getRoot();
    status = U_ZERO_ERROR;
    locale = icu::Locale::forLanguageTag(fallback, status);
    return U_SUCCESS(status) ? locale : icu::Locale::getRoot();
}

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

bool HasSmallLetter(const icu::UnicodeString& word) {
    for (int32_t i = 0; i < word.length(); i = word.moveIndex32(i, 1)) {
        if (u_hasBinaryProperty(word.char32At(i), UCHAR_LOWERCASE))
            return true;
    }
    return false;
}

std::unique_ptr<icu::BreakIterator> MakeBreaker(bool words, const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(
        words ? icu::BreakIterator::createWordInstance(locale, status)
              : icu::BreakIterator::createCharacterInstance(locale, status));
    if (U_FAILURE(status))
        return nullptr;
    return it;
}

// Where ICU has no word break rules (a data file cut down too far), its own title casing
// answers an empty string: each run of letters between blanks is title cased on its own
// instead, which needs no rules.
std::string TitleWithoutBreakRules(const icu::UnicodeString& s, const icu::Locale& locale) {
    icu::UnicodeString out;
    int32_t start = 0;
    while (start < s.length()) {
        const bool blank = u_isUWhiteSpace(s.char32At(start));
        int32_t end = start;
        while (end < s.length() && static_cast<bool>(u_isUWhiteSpace(s.char32At(end))) == blank)
            end = s.moveIndex32(end, 1);
        icu::UnicodeString run(s, start, end - start);
        if (!blank && HasSmallLetter(run))
            run.toTitle(nullptr, locale, U_TITLECASE_WHOLE_STRING);
        out += run;
        start = end;
    }
    return ToUtf8(out);
}

} // namespace

std::string ToUpper(std::string_view text, std::string_view localeTag) {
    icu::UnicodeString s = FromUtf8(text);
    s.toUpper(LocaleOf(localeTag));
    return ToUtf8(s);
}

std::string ToLower(std::string_view text, std::string_view localeTag) {
    icu::UnicodeString s = FromUtf8(text);
    s.toLower(LocaleOf(localeTag));
    return ToUtf8(s);
}

std::string ToTitle(std::string_view text, std::string_view localeTag) {
    icu::Locale locale = LocaleOf(localeTag);
    icu::UnicodeString s = FromUtf8(text);
    std::unique_ptr<icu::BreakIterator> words = MakeBreaker(true, locale);
    if (!words)
        return TitleWithoutBreakRules(s, locale);
    words->setText(s);
    icu::UnicodeString out;
    int32_t start = words->first();
    for (int32_t end = words->next(); end != icu::BreakIterator::DONE;
         start = end, end = words->next()) {
        icu::UnicodeString word(s, start, end - start);
        // Title casing a segment of blanks or punctuation changes nothing, so every segment
        // can take the same road; only the all-capitals words are spared.
        if (HasSmallLetter(word))
            word.toTitle(nullptr, locale);
        out += word;
    }
    return ToUtf8(out);
}

std::string UpperFirst(std::string_view text, std::string_view localeTag) {
    if (text.empty())
        return {};
    icu::Locale locale = LocaleOf(localeTag);
    icu::UnicodeString s = FromUtf8(text);
    int32_t firstEnd = s.moveIndex32(0, 1);
    if (std::unique_ptr<icu::BreakIterator> chars = MakeBreaker(false, locale)) {
        chars->setText(s);
        int32_t next = chars->following(0);
        if (next != icu::BreakIterator::DONE)
            firstEnd = next;
    }
    icu::UnicodeString first(s, 0, firstEnd);
    // The rest goes back byte for byte, whatever it holds.
    std::size_t firstBytes = ToUtf8(first).size();
    first.toUpper(locale);
    return ToUtf8(first) + std::string(text.substr(std::min(firstBytes, text.size())));
}

std::string CurrentCulture() {
    if (!Engine::HasCurrent())
        return {};
    try {
        return Engine::Current().GetFacilities().GetDevice().LanguageTag();
    } catch (const std::exception&) {
        // No device facility installed (a bare engine in a tool): root rules.
        return {};
    }
}

} // namespace platform
