#include "platform/text/TextFit.h"

#include "platform/text/LineBreaks.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float LINE_SPACING = 1.3f; // of the font's pixel size
constexpr std::string_view ELLIPSIS = "\u2026";

// The start of each UTF-8 character of `text`, and its end.
std::vector<std::size_t> CharacterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    starts.push_back(text.size());
    return starts;
}

std::string TrimmedEnd(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return std::string(text);
}

class Fitter {
public:
    Fitter(std::string_view text, std::string_view locale, const TextBox& box,
           const SizedWidth& width, const LineHeight& height)
        : m_text(text), m_locale(locale), m_box(box), m_width(width), m_height(height) {}

    std::vector<std::string> Broken(int pixels) const {
        return BreakLines(m_text, m_locale, m_box.width,
                          [&](std::string_view line) { return m_width(line, pixels); });
    }
    // The text on as few lines as its own line breaks allow.
    std::vector<std::string> Unbroken() const {
        return BreakLines(m_text, m_locale, INFINITY, [](std::string_view) { return 0.0f; });
    }
    float Height(std::size_t lines, int pixels) const {
        return static_cast<float>(LineStep(pixels)) * static_cast<float>(lines - 1) +
               m_height(pixels);
    }
    bool Wide(std::string_view line, int pixels) const {
        return m_width(line, pixels) > m_box.width + 0.5f;
    }
    bool Fits(const std::vector<std::string>& lines, int pixels) const {
        if (Height(lines.size(), pixels) > m_box.height + 0.5f)
            return false;
        return std::none_of(lines.begin(), lines.end(),
                            [&](const std::string& line) { return Wide(line, pixels); });
    }
    // The largest size from `from` down to `to` for which `fits` holds (it holds the more
    // readily the smaller the size), or 0 when it holds at none.
    template <class Fits> static int Largest(int from, int to, const Fits& fits) {
        if (fits(from))
            return from;
        if (from <= to || !fits(to))
            return 0;
        int good = to, bad = from;
        while (bad - good > 1) {
            const int middle = (good + bad) / 2;
            (fits(middle) ? good : bad) = middle;
        }
        return good;
    }
    // `line` cut short with an ellipsis so that it fits the width at `pixels`.
    std::string Cut(std::string_view line, int pixels) const {
        const std::vector<std::size_t> starts = CharacterStarts(line);
        const auto cutAt = [&](std::size_t characters) {
            return TrimmedEnd(line.substr(0, starts[characters])) + std::string(ELLIPSIS);
        };
        std::size_t good = 0, bad = starts.size() - 1;
        while (bad - good > 1) {
            const std::size_t middle = (good + bad) / 2;
            (Wide(cutAt(middle), pixels) ? bad : good) = middle;
        }
        return good == 0 ? std::string(ELLIPSIS) : cutAt(good);
    }
    // At the floor, as many lines as the box holds (one at least, even where the font stands
    // taller than the box), each too wide one and the last one kept (when more followed) cut
    // short.
    FittedText Ellipsized() const {
        const int pixels = m_box.floor;
        FittedText fitted{pixels, m_box.wrap ? Broken(pixels) : Unbroken(), false};
        std::size_t room = fitted.lines.size();
        if (m_box.wrap) {
            room = 1;
            while (room < fitted.lines.size() && Height(room + 1, pixels) <= m_box.height + 0.5f)
                ++room;
        }
        if (fitted.lines.size() > room) {
            fitted.cut = true;
            fitted.lines.resize(room);
            std::string& last = fitted.lines.back();
            const std::string marked = TrimmedEnd(last) + std::string(ELLIPSIS);
            last = Wide(marked, pixels) ? Cut(last, pixels) : marked;
        }
        for (std::string& line : fitted.lines)
            if (Wide(line, pixels)) {
                fitted.cut = true;
                line = Cut(line, pixels);
            }
        return fitted;
    }

    FittedText Fit() const {
        const int own = m_box.pixels;
        const int floor = m_box.floor;
        const bool paragraph = m_box.wrap && m_box.height + 0.5f >= Height(2, own);
        if (!paragraph) {
            const std::vector<std::string> unbroken = Unbroken();
            if (int pixels = Largest(own, floor, [&](int px) { return Fits(unbroken, px); }))
                return {pixels, unbroken, false};
        }
        if (m_box.wrap) {
            if (int pixels = Largest(own, floor, [&](int px) { return Fits(Broken(px), px); }))
                return {pixels, Broken(pixels), false};
        }
        return Ellipsized();
    }

private:
    std::string_view m_text, m_locale;
    const TextBox& m_box;
    const SizedWidth& m_width;
    const LineHeight& m_height;
};

} // namespace

int LineStep(int pixels) {
    return static_cast<int>(std::lround(pixels * LINE_SPACING));
}

FittedText FitText(std::string_view utf8, std::string_view localeTag, const TextBox& box,
                   const SizedWidth& width, const LineHeight& height) {
    TextBox fitted = box;
    fitted.floor = std::max(1, box.floor);
    fitted.pixels = std::max(box.pixels, fitted.floor);
    return Fitter(utf8, localeTag, fitted, width, height).Fit();
}

} // namespace platform
