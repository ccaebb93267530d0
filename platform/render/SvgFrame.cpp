/*
 * Edits the text of an SVG's root tag without parsing the rest of the document. FrameSvg finds the
 * tag, has ReadAttributes split it into names, values and positions, and works out the new view
 * box from the old size and box. It then copies the document around the attributes it replaces.
 * Anything it cannot read exactly ends in an empty result, not a guess.
 */
#include "platform/render/SvgFrame.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace platform::render {
namespace {

// The views and offsets refer to the caller's document, which must stay alive and unchanged while
// they are used.
struct Attribute {
    std::string_view name, value;
    std::size_t begin = 0, end = 0; // the whole `name="value"` in the document
};

bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The attributes of the start tag whose name ends at `at`.
std::optional<std::vector<Attribute>> ReadAttributes(std::string_view text, std::size_t at) {
    std::vector<Attribute> attributes;
    while (at < text.size()) {
        while (at < text.size() && IsSpace(text[at]))
            ++at;
        // The tag's end is looked for only between attributes, so a > or / inside a quoted value
        // does not end it.
        if (at < text.size() && (text[at] == '>' || text[at] == '/'))
            return attributes;
        Attribute a;
        a.begin = at;
        while (at < text.size() && !IsSpace(text[at]) && text[at] != '=' && text[at] != '>')
            ++at;
        a.name = text.substr(a.begin, at - a.begin);
        while (at < text.size() && IsSpace(text[at]))
            ++at;
        // An attribute without a value is refused, and so is a stray = with no name before it.
        if (a.name.empty() || at >= text.size() || text[at] != '=')
            return std::nullopt;
        ++at;
        while (at < text.size() && IsSpace(text[at]))
            ++at;
        if (at >= text.size() || (text[at] != '"' && text[at] != '\''))
            return std::nullopt;
        const char quote = text[at++];
        const std::size_t value = at;
        at = text.find(quote, at);
        if (at == std::string_view::npos)
            return std::nullopt;
        a.value = text.substr(value, at - value);
        // One past the closing quote, so begin to end can be cut out as a whole.
        a.end = ++at;
        attributes.push_back(a);
    }
    return std::nullopt;
}

// The numbers of `text`, separated by spaces or commas; nothing when anything else is there
// (a unit other than "px" after the last one is refused too).
std::optional<std::vector<double>> Numbers(std::string_view text, bool pixelUnit) {
    // strtod needs a closing zero, which a view into the document does not have.
    std::string copy(text);
    // "120px" becomes "120". A bare "px" is left as it is and fails below as no number.
    if (pixelUnit && copy.size() > 2 && copy.compare(copy.size() - 2, 2, "px") == 0)
        copy.resize(copy.size() - 2);
    std::vector<double> numbers;
    const char* at = copy.c_str();
    while (true) {
        while (*at != 0 && (IsSpace(*at) || *at == ','))
            ++at;
        // Blank text gives an empty list, not a failure, so callers check how many numbers they
        // got.
        if (*at == 0)
            return numbers;
        char* end = nullptr;
        const double v = std::strtod(at, &end);
        // When strtod takes nothing, other text stands here: "50%" reads 50 and then stops at the
        // percent sign. Infinities and NaN are refused as well.
        if (end == at || !std::isfinite(v))
            return std::nullopt;
        numbers.push_back(v);
        at = end;
    }
}

// A missing attribute, more than one number, zero and negative sizes all give nothing, so the
// divisions by width and height in FrameSvg are well defined.
std::optional<double> Length(const Attribute* a) {
    if (!a)
        return std::nullopt;
    const auto n = Numbers(a->value, true);
    if (!n || n->size() != 1 || (*n)[0] <= 0)
        return std::nullopt;
    return (*n)[0];
}

std::string Number(double v) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.9g", v);
    return text.data();
}

} // namespace

std::optional<std::string> FrameSvg(std::string_view svg, PictureRegion region, Vector2Int pixels) {
    // Written as !(x > 0) so that NaN is refused along with zero and negative sizes.
    if (pixels.x <= 0 || pixels.y <= 0 || !(region.width > 0) || !(region.height > 0))
        return std::nullopt;
    std::size_t root = 0;
    while ((root = svg.find("<svg", root)) != std::string_view::npos) {
        const std::size_t after = root + 4;
        // The name must end here, or a longer one that merely starts with svg would be taken for
        // the root.
        if (after < svg.size() && (IsSpace(svg[after]) || svg[after] == '>'))
            break;
        root = after;
    }
    if (root == std::string_view::npos)
        return std::nullopt;
    const auto attributes = ReadAttributes(svg, root + 4);
    if (!attributes)
        return std::nullopt;
    const Attribute *width = nullptr, *height = nullptr, *viewBox = nullptr;
    for (const Attribute& a : *attributes) {
        if (a.name == "width")
            width = &a;
        else if (a.name == "height")
            height = &a;
        else if (a.name == "viewBox")
            viewBox = &a;
        else if (a.name == "preserveAspectRatio")
            return std::nullopt;
    }
    const auto w = Length(width), h = Length(height);
    if (!w || !h)
        return std::nullopt;
    // Without a view box, one unit is one pixel of the natural size.
    std::vector<double> box{0, 0, *w, *h};
    if (viewBox) {
        const auto numbers = Numbers(viewBox->value, false);
        if (!numbers || numbers->size() != 4 || (*numbers)[2] <= 0 || (*numbers)[3] <= 0)
            return std::nullopt;
        box = *numbers;
        // Another aspect ratio would be fitted with margins, which no longer line up.
        if (std::abs(box[2] / box[3] - *w / *h) > 1e-6 * (*w / *h))
            return std::nullopt;
    }
    // View box units per natural pixel. A 200 by 100 picture with view box "0 0 400 200" has 2
    // each way, so the region at (50, 0) of 100 by 50 becomes "100 0 200 100". The aspect ratio is
    // switched off in the new tag because whole pixel sizes rarely match the region's ratio
    // exactly, and the rasteriser would add margins.
    const double unitsX = box[2] / *w, unitsY = box[3] / *h;
    const std::string frame =
        " width=\"" + std::to_string(pixels.x) + "\" height=\"" + std::to_string(pixels.y) +
        "\" viewBox=\"" + Number(box[0] + region.x * unitsX) + " " +
        Number(box[1] + region.y * unitsY) + " " + Number(region.width * unitsX) + " " +
        Number(region.height * unitsY) + "\" preserveAspectRatio=\"none\"";
    // Everything but the three attributes stays as it was; the new ones go first.
    std::string out(svg.substr(0, root + 4));
    out += frame;
    std::size_t copied = root + 4;
    // The attributes come in document order, so `copied` only moves forward: each round copies the
    // text up to a replaced attribute and skips past it. The pointers compared here point into
    // `attributes`, which must not be changed before this loop is done.
    for (const Attribute& a : *attributes) {
        if (&a != width && &a != height && &a != viewBox)
            continue;
        out.append(svg.substr(copied, a.begin - copied));
        copied = a.end;
    }
    out.append(svg.substr(copied));
    return out;
}

} // namespace platform::render
