#pragma once
// The language file format: one "key=text" entry per line.
//   - Lines end at "\r\n" or "\n"; a lone "\r" stays part of its line.
//   - A line starting with "#" is a comment ("  #" is not: that is a key with blanks).
//   - Lines without "=" are skipped. The first "=" splits key and text; nothing is trimmed.
//   - In the text, a backslash followed by "n" becomes a line feed. No other escapes.
//   - A key may appear once. A second one stops the read with DuplicateKey; what came
//     before it stays in the table.
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Localization {

class LanguageFile {
public:
    using Table = std::unordered_map<std::string, std::string>;

    class DuplicateKey : public std::invalid_argument {
    public:
        explicit DuplicateKey(const std::string& key);
        const std::string& Key() const { return m_key; }

    private:
        std::string m_key;
    };

    LanguageFile() = delete;
    // Adds the entries of `text` to `fields` in file order.
    static void Read(std::string_view text, Table& fields);
};

} // namespace Localization
