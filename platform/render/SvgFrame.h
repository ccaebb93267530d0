#pragma once
// Rewrites an SVG picture's root element so that the rasteriser draws only a part of it, at an
// exact size in pixels: a picture larger than the screen is drawn only where it is seen, and
// a picture that stands still is drawn at its size on screen and copied pixel for pixel.
#include "platform/core/Maths.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform::render {

// A part of a picture in its natural pixels, x and y from the top-left corner.
struct PictureRegion {
    float x = 0, y = 0, width = 0, height = 0;
    auto operator<=>(const PictureRegion&) const = default;
};

// `svg` with its root showing `region` stretched over `pixels`. Nothing when the root is not
// one this can frame exactly: no root, a size in other units than pixels, or a view box that
// the picture fits with margins (another aspect ratio, or `preserveAspectRatio`).
std::optional<std::string> FrameSvg(std::string_view svg, PictureRegion region, Vector2Int pixels);

} // namespace platform::render
