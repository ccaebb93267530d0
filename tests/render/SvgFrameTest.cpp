// Framing an SVG picture's root on a region: where the view box goes, and which roots are
// refused because they cannot be framed exactly.
#include "platform/render/SvgFrame.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::render::FrameSvg;

TEST(SvgFrame, MapsTheRegionThroughTheViewBoxAndKeepsTheRest) {
    // Two user units per pixel, the view box starting at (10, 20).
    const std::string svg = "<?xml version=\"1.0\"?>\n<!-- art -->\n"
                            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100px\" "
                            "height='50' viewBox=\"10, 20 200 100\" id=\"x\">"
                            "<rect width=\"1\" height=\"1\"/></svg>";
    const auto framed = FrameSvg(svg, {5, 10, 20, 15}, {40, 30});
    ASSERT_TRUE(framed.has_value());
    EXPECT_EQ(*framed, "<?xml version=\"1.0\"?>\n<!-- art -->\n"
                       "<svg width=\"40\" height=\"30\" viewBox=\"20 40 40 30\" "
                       "preserveAspectRatio=\"none\" xmlns=\"http://www.w3.org/2000/svg\"    "
                       "id=\"x\"><rect width=\"1\" height=\"1\"/></svg>");
    // Without a view box, user units are pixels.
    const auto plain = FrameSvg("<svg width=\"64\" height=\"32\"/>", {16, 8, 32, 16}, {8, 4});
    ASSERT_TRUE(plain.has_value());
    EXPECT_NE(plain->find("viewBox=\"16 8 32 16\""), std::string::npos) << *plain;
}

TEST(SvgFrame, RefusesRootsItCannotFrameExactly) {
    for (const char* svg : {
             "<rect/>",                               // no root
             "<svgx width=\"10\" height=\"10\"/>",    // another element
             "<svg width=\"10mm\" height=\"10mm\"/>", // not in pixels
             "<svg width=\"100%\" height=\"100%\" viewBox=\"0 0 4 4\"/>",
             "<svg viewBox=\"0 0 10 10\"/>",                            // no size
             "<svg width=\"10\" height=\"10\" viewBox=\"0 0 20 10\"/>", // fitted with margins
             "<svg width=\"10\" height=\"10\" preserveAspectRatio=\"xMinYMin\"/>",
             "<svg width=\"10\" height=\"10\" viewBox=\"0 0 10\"/>",
             "<svg width=\"10\" height=\"10", // cut off
             "<svg width=10 height=10/>",     // not XML
         })
        EXPECT_FALSE(FrameSvg(svg, {0, 0, 1, 1}, {1, 1}).has_value()) << svg;
    EXPECT_FALSE(FrameSvg("<svg width=\"10\" height=\"10\"/>", {0, 0, 0, 1}, {1, 1}))
        << "an empty region";
}

} // namespace
