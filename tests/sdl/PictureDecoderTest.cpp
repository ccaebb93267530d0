// Pictures are read only as what they say they are, PNG, JPEG or SVG, and only at a size their
// header allows; anything else is refused with its reason before a pixel is allocated.
#include "platform/sdl/PictureDecoder.h"
#include "platform/sdl/SdlImageCodec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace platform;

// Encodes a flat picture, 200 in every channel, through the project's own codec, so the cases
// below start from real PNG bytes and need no picture files.
std::string Png(int width, int height) {
    Texture texture;
    texture.width = width;
    texture.height = height;
    texture.rgba.assign(static_cast<std::size_t>(width * height * 4), 200);
    const auto bytes = sdl::SdlImageCodec().EncodePNG(texture);
    return {bytes.begin(), bytes.end()};
}

// A PNG whose header declares this size, with no pixels behind it.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    // The first 16 bytes of a PNG are its signature and the length and type of the IHDR chunk.
    // Width and height come straight after, which is where this cut lets other values take their
    // place.
    std::string b = Png(1, 1).substr(0, 16);
    // PNG stores sizes with the high byte first: 60000 is 0xEA60 and goes in as 00 00 EA 60.
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            b.push_back(static_cast<char>((v >> shift) & 0xFF));
    // The length 5 is given because a plain C string would end at the first zero byte. The 64
    // zeros fill the place of the checksum and of the chunks that would hold pixels.
    return b + std::string("\x08\x06\0\0\0", 5) + std::string(64, '\0');
}

const std::string SVG = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\">"
                        "<rect width=\"20\" height=\"10\" fill=\"#0a0\"/></svg>";

TEST(PictureDecoder, OnlyKnownKindsAtSaneSizesAreDecoded) {
    const struct {
        const char* what;
        std::string bytes;
        int width, height; // asked for (SVG only)
        int decodedWidth;  // 0: refused
        const char* why;
    } cases[] = {
        {"a PNG", Png(3, 2), 0, 0, 3, ""},
        {"an SVG at its own size", SVG, 0, 0, 20, ""},
        {"an SVG drawn larger", SVG, 80, 40, 80, ""},
        {"a paint program's file named .png", "gimp xcf v011\0\0\0\x10\0\0\0\x10", 0, 0, 0,
         "not a PNG, JPEG or SVG picture"},
        {"a zero-width PNG", PngHeader(0, 16), 0, 0, 0, "gives no size"},
        {"a PNG that asks for gigabytes", PngHeader(60000, 60000), 0, 0, 0,
         "is not between 1 and 8192"},
        {"an SVG drawn too large", SVG, 100000, 10, 0, "is not between 1 and 8192"},
        {"an SVG wider than any integer", "<svg width=\"1.9E24\" height=\"5\"></svg>", 0, 0, 0,
         "its size 1.9e+24 x 5 is not between 1 and 8192"},
        {"a PNG cut short", Png(3, 2).substr(0, 40), 0, 0, 0, ""},
        // Within the side limit, but more pixels than any picture of the game needs: refused
        // by its header, before a pixel is decoded.
        {"a PNG of 8192 x 8192", PngHeader(8192, 8192), 0, 0, 0,
         "its size 8192 x 8192 is more than 16777216 pixels"},
        {"an SVG drawn at 8192 x 4096", SVG, 8192, 4096, 0, "is more than 16777216 pixels"},
        {"nothing", "", 0, 0, 0, "not a PNG"},
    };
    for (const auto& c : cases) {
        std::string why;
        const sdl::SdlPtr<SDL_Surface> surface =
            sdl::DecodePicture(c.bytes, c.width, c.height, why);
        if (c.decodedWidth > 0) {
            ASSERT_NE(surface, nullptr) << c.what << ": " << why;
            EXPECT_EQ(surface->w, c.decodedWidth) << c.what;
        } else {
            EXPECT_EQ(surface, nullptr) << c.what;
            EXPECT_FALSE(why.empty()) << c.what;
            EXPECT_NE(why.find(c.why), std::string::npos) << c.what << ": " << why;
        }
    }
}

// The same refusal seen through the codec, whose result is simply empty. The good PNG shows that
// the codec does not refuse everything.
TEST(PictureDecoder, TheImageCodecRefusesWhatTheDecoderRefuses) {
    const std::string xcf = "gimp xcf v011";
    EXPECT_FALSE(sdl::SdlImageCodec().Decode(std::vector<std::uint8_t>(xcf.begin(), xcf.end())));
    const std::string png = Png(4, 4);
    const auto decoded =
        sdl::SdlImageCodec().Decode(std::vector<std::uint8_t>(png.begin(), png.end()));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 4);
}

} // namespace

// A picture with shapes across every strip's edge: a gradient, a disc and a slanted bar.
const std::string DETAILED =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"300\" viewBox=\"0 0 400 "
    "300\">"
    "<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"400\" y2=\"300\" "
    "gradientUnits=\"userSpaceOnUse\"><stop offset=\"0\" stop-color=\"#1060c0\"/>"
    "<stop offset=\"1\" stop-color=\"#f0d080\"/></linearGradient></defs>"
    "<rect width=\"400\" height=\"300\" fill=\"url(#g)\"/>"
    "<circle cx=\"210\" cy=\"140\" r=\"110\" fill=\"#30a050\"/>"
    "<path d=\"M0 300 L400 0 L400 40 L40 300 Z\" fill=\"#c03030\"/></svg>";

// The largest difference of any channel between two surfaces of one size and format.
int LargestDifference(const SDL_Surface& a, const SDL_Surface& b) {
    // Only the size of the first surface is used, and four bytes a pixel are assumed, so callers
    // must check that sizes and formats agree before calling.
    int largest = 0;
    for (int y = 0; y < a.h; ++y) {
        // Rows are stepped by each surface's own pitch, in bytes, since a row may end in padding
        // that is no part of the picture.
        const auto* ra = static_cast<const std::uint8_t*>(a.pixels) + y * a.pitch;
        const auto* rb = static_cast<const std::uint8_t*>(b.pixels) + y * b.pitch;
        for (int x = 0; x < a.w * 4; ++x)
            largest = std::max(largest, std::abs(int(ra[x]) - int(rb[x])));
    }
    return largest;
}

TEST(PictureDecoder, ALargePictureRenderedInStripsMatchesItRenderedWhole) {
    const struct {
        render::PictureRegion region;
        Vector2Int pixels;
        int strips;
    } cases[] = {
        {{0, 0, 400, 300}, {200, 150}, 1},   // small: one piece
        {{0, 0, 400, 300}, {1280, 960}, 8},  // the most strips
        {{30, 20, 300, 250}, {333, 900}, 5}, // a part, columns that do not split evenly
        {{0, 0, 400, 300}, {100, 2000}, 1},  // too narrow to split
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sdl::SvgStrips(c.pixels), c.strips) << c.pixels.x << " x " << c.pixels.y;
        std::string why;
        const auto split = sdl::DecodeSvgRegion(DETAILED, c.region, c.pixels, why);
        ASSERT_NE(split, nullptr) << why;
        const auto framed = render::FrameSvg(DETAILED, c.region, c.pixels);
        ASSERT_TRUE(framed);
        const auto whole = sdl::DecodePicture(*framed, c.pixels.x, c.pixels.y, why);
        ASSERT_NE(whole, nullptr) << why;
        ASSERT_EQ(split->w, c.pixels.x);
        ASSERT_EQ(split->h, c.pixels.y);
        ASSERT_EQ(split->format->format, whole->format->format);
        EXPECT_LE(LargestDifference(*split, *whole), 2) << c.pixels.x << " x " << c.pixels.y;
    }
}

TEST(PictureDecoder, ARegionOfAPictureWhoseRootCannotBeRewrittenIsRefused) {
    const std::string fitted = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" "
                               "height=\"300\" preserveAspectRatio=\"xMidYMid\">"
                               "<rect width=\"400\" height=\"300\" fill=\"#0a0\"/></svg>";
    std::string why;
    // The region is the whole picture at twice its size, so the refusal comes from the root
    // element and not from the region asked for.
    EXPECT_EQ(sdl::DecodeSvgRegion(fitted, {0, 0, 400, 300}, {800, 600}, why), nullptr);
    EXPECT_NE(why.find("cannot be rewritten"), std::string::npos) << why;
}
