#include "platform/render/FontFinder.h"

namespace platform::render {
namespace {

// Spaces, joiners and marks are drawn by any font that draws the letters around them; they
// must not send a label to a font that happens to list them.
bool NeedsGlyph(char32_t c) {
    return c > 0x20 && c != 0x200C && c != 0x200D && c != 0xFE0F && c != 0xFFFD;
}

} // namespace

std::size_t PickFont(std::size_t count, std::u32string_view text,
                     const std::function<bool(std::size_t, char32_t)>& draws) {
    std::size_t best = 0;
    std::size_t bestMissing = static_cast<std::size_t>(-1);
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t missing = 0;
        for (char32_t c : text)
            if (NeedsGlyph(c) && !draws(i, c))
                ++missing;
        if (missing < bestMissing) {
            best = i;
            bestMissing = missing;
        }
        if (missing == 0)
            break;
    }
    return best;
}

} // namespace platform::render
