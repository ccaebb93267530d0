/*
 * Sorts characters by Unicode block, picks one script for a whole text and rearranges
 * right-to-left text for a shaper that works in a single direction. Detect decodes its UTF-8
 * itself, while PrepareRightToLeft works on code points, so UTF-8 has to pass through DecodeUtf8
 * before it and EncodeUtf8 after it. The functions share no state.
 */
#include "platform/render/TextScript.h"

#include <algorithm>

namespace platform::render {
namespace {

bool In(char32_t c, char32_t lo, char32_t hi) {
    return c >= lo && c <= hi;
}
bool IsHebrew(char32_t c) {
    return In(c, 0x0590, 0x05FF) || In(c, 0xFB1D, 0xFB4F);
}
bool IsArabic(char32_t c) {
    return In(c, 0x0600, 0x06FF) || In(c, 0x0750, 0x077F) || In(c, 0x08A0, 0x08FF) ||
           In(c, 0xFB50, 0xFDFF) || In(c, 0xFE70, 0xFEFF);
}
bool IsHangul(char32_t c) {
    return In(c, 0x1100, 0x11FF) || In(c, 0x3130, 0x318F) || In(c, 0xAC00, 0xD7AF);
}
bool IsKana(char32_t c) {
    return In(c, 0x3040, 0x30FF) || In(c, 0x31F0, 0x31FF) || In(c, 0xFF66, 0xFF9F);
}
bool IsHan(char32_t c) {
    return In(c, 0x3400, 0x4DBF) || In(c, 0x4E00, 0x9FFF) || In(c, 0xF900, 0xFAFF) ||
           In(c, 0x20000, 0x2FFFF);
}
bool IsCyrillic(char32_t c) {
    return In(c, 0x0400, 0x052F);
}
// Letters and digits that run left to right (Arabic-Indic digits are not among them: they
// sit in the Arabic block and the shaper already orders them).
bool IsLeftToRight(char32_t c) {
    return In(c, '0', '9') || In(c, 'A', 'Z') || In(c, 'a', 'z') || In(c, 0x00C0, 0x024F) ||
           IsCyrillic(c);
}
// Characters that stay inside a left-to-right run when they sit between two of its letters or
// digits: "1.5", "3:00", "12 345", "1/20".
bool Joins(char32_t c) {
    return c == ' ' || c == '.' || c == ',' || c == ':' || c == '-' || c == '/' || c == '+';
}

} // namespace

// A right-to-left character decides at once, so with Arabic and Hebrew mixed the first one found
// wins. The other scripts are only noted, because a later character may outrank them: Han followed
// by kana sets both flags and returns Japanese, as kana is tested first. Empty text keeps the
// Latin defaults.
TextScript TextScript::Detect(std::string_view utf8) {
    bool hangul = false, kana = false, han = false, cyrillic = false;
    const std::u32string text = DecodeUtf8(utf8);
    for (char32_t c : text) {
        if (IsArabic(c))
            return {"Arab", "ar", true};
        if (IsHebrew(c))
            return {"Hebr", "he", true};
        hangul = hangul || IsHangul(c);
        kana = kana || IsKana(c);
        han = han || IsHan(c);
        cyrillic = cyrillic || IsCyrillic(c);
    }
    if (hangul)
        return {"Hang", "ko", false};
    if (kana)
        return {"Hira", "ja", false};
    if (han)
        return {"Hani", "zh-cn", false};
    if (cyrillic)
        return {"Cyrl", "ru", false};
    return {};
}

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        // The negative count must be caught first, since adding it to i would convert it to
        // unsigned. The second test catches a sequence cut off by the end of the text.
        if (extra < 0 || i + extra >= s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Keeps the lead byte's payload: five, four or three bits for one, two or three extra
        // bytes. E2 82 AC starts as 2, becomes 0x82 and ends as 0x20AC.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next >> 6) != 2) {
                ok = false;
                break;
            }
            c = (c << 6) | (next & 0x3F);
        }
        if (!ok) {
            // Only the lead byte is given up, so the byte that broke the sequence is read afresh:
            // C3 41 gives U+FFFD and then 'A'.
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // Each further byte carries six bits: U+00E9 becomes C3 A9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::u32string PrepareRightToLeft(std::u32string_view text) {
    std::u32string out(text);
    std::size_t i = 0;
    while (i < out.size()) {
        if (!IsLeftToRight(out[i])) {
            ++i;
            continue;
        }
        // The run ends at its last left-to-right character; joiners only count between two.
        std::size_t end = i + 1, last = i;
        while (end < out.size() && (IsLeftToRight(out[end]) || Joins(out[end]))) {
            if (IsLeftToRight(out[end]))
                last = end;
            ++end;
        }
        // In "12 345 " before a Hebrew word, last stops at the 5 while end runs past the space.
        // Only the six characters up to last are turned, into "543 21", and the space stays in
        // place.
        std::reverse(out.begin() + static_cast<std::ptrdiff_t>(i),
                     out.begin() + static_cast<std::ptrdiff_t>(last) + 1);
        i = last + 1;
    }
    return out;
}

} // namespace platform::render
