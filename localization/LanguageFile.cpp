/*
 * Fills a key-to-text table from the text of a language file. Read cuts the text into lines and
 * hands each to ReadLine, which splits it and unescapes the value; a duplicate key throws through
 * both and ends the read.
 */
#include "localization/LanguageFile.h"

namespace Localization {

namespace {

std::string Unescape(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A backslash at the very end has no partner and is copied as it is.
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += value[i];
        }
    }
    return out;
}

void ReadLine(std::string_view line, LanguageFile::Table& fields) {
    if (!line.empty() && line.front() == '#')
        return;
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return;
    std::string key(line.substr(0, eq));
    // try_emplace leaves an existing entry untouched. The table is not cleared between reads, so a
    // key from an earlier Read counts as a duplicate too.
    auto [it, added] = fields.try_emplace(key, Unescape(line.substr(eq + 1)));
    if (!added)
        throw LanguageFile::DuplicateKey(key);
}

} // namespace

LanguageFile::DuplicateKey::DuplicateKey(const std::string& key)
    : std::invalid_argument("An entry with the same key is already in the language file: " + key),
      m_key(key) {}

void LanguageFile::Read(std::string_view text, Table& fields) {
    std::size_t start = 0;
    // Text ending in a line feed gives one last empty line at start == size, which ReadLine skips
    // for want of "=".
    while (start <= text.size()) {
        std::size_t lf = text.find('\n', start);
        std::size_t end = lf == std::string_view::npos ? text.size() : lf;
        // "\r\n" is one break; the "\r" belongs to it, not to the line.
        std::size_t lineEnd =
            (lf != std::string_view::npos && end > start && text[end - 1] == '\r') ? end - 1 : end;
        ReadLine(text.substr(start, lineEnd - start), fields);
        if (lf == std::string_view::npos)
            break;
        start = lf + 1;
    }
}

} // namespace Localization
