/*
 * Turns a system language into the file tag that belongs to it. A fixed list of rows becomes one
 * map on first use, kept for the life of the program, and a lookup either finds a row there or
 * throws.
 */
#include "localization/LanguageManagerUtilities.h"

#include "localization/Exceptions.h"

#include <utility>
#include <vector>

namespace Localization {

using platform::SystemLanguage;

namespace {

std::map<SystemLanguage, std::string> BuildTags() {
    // Hand-kept: a language missing here fails GetTag with a hint at this table, and the
    // start-up says nothing while every language it uses has its row.
    const std::vector<std::pair<SystemLanguage, std::string>> rows{
        {SystemLanguage::English, ""},
        {SystemLanguage::Romanian, "_ro"},
        {SystemLanguage::German, "_de"},
        {SystemLanguage::French, "_fr"},
        {SystemLanguage::Spanish, "_es"},
        {SystemLanguage::Portuguese, "_pt"},
        {SystemLanguage::Turkish, "_tr"},
        {SystemLanguage::Russian, "_ru"},
        {SystemLanguage::Chinese, "_zh_cn"},
        {SystemLanguage::ChineseTraditional, "_cn_tr"},
        {SystemLanguage::ChineseSimplified, "_zh_cn"},
        {SystemLanguage::Japanese, "_ja"},
        {SystemLanguage::Korean, "_kr"},
        {SystemLanguage::Italian, "_it"},
        {SystemLanguage::Dutch, "_nl"},
        {SystemLanguage::Unknown, ""},
        {SystemLanguage::Arabic, "_ar"},
        {SystemLanguage::Norwegian, "_no"},
    };
    // The map keeps the first row of a repeated language and drops later ones without a word. Tags
    // may repeat: Chinese and ChineseSimplified both give "_zh_cn".
    return {rows.begin(), rows.end()};
}

} // namespace

const std::map<SystemLanguage, std::string>& LanguagePair::LanguageTags() {
    // Initialised on the first call only, so the reference handed out stays valid and later calls
    // cost no rebuild.
    static const std::map<SystemLanguage, std::string> tags = BuildTags();
    return tags;
}

std::string LanguagePair::GetTag(SystemLanguage language) {
    const auto& tags = LanguageTags();
    auto it = tags.find(language);
    // Unknown has a row of its own, so only a language without any row throws.
    if (it == tags.end())
        throw Exceptions::LanguageFileMissing(
            std::string(platform::LanguageName(language)) +
            ". Consider adding it to the languages dictionary in LanguageManagerUtilities");
    return it->second;
}

} // namespace Localization
