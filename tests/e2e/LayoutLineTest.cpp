// The `layout` line: what a player sees and can press, with the ink of every text as the
// screen draws it.
#include "ScriptRun.h"

#include <gtest/gtest.h>

using e2e::FreshFolder;
using e2e::Play;
using nlohmann::json;

namespace {

const json* Find(const json& layout, const std::string& name, const std::string& parent = "") {
    for (const json& e : layout)
        if (e["name"] == name && (parent.empty() || e.value("parent", "") == parent))
            return &e;
    return nullptr;
}

bool Inside(const json& inner, const json& outer) {
    return inner[0] >= outer[0] && inner[1] >= outer[1] &&
           inner[0].get<double>() + inner[2].get<double>() <=
               outer[0].get<double>() + outer[2].get<double>() &&
           inner[1].get<double>() + inner[3].get<double>() <=
               outer[1].get<double>() + outer[3].get<double>();
}

} // namespace

TEST(LayoutLine, ListsButtonsTheirCaptionsAndOnlyWhatAPopupLeavesInSight) {
    const auto run = Play("layout_privacy.txt", FreshFolder("layout"),
                          "--ads off --window 1600x900 --language de");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.states.size(), 2u);
    const json& menu = run.states[0]["layout"];
    const json* play = Find(menu, "PlayButton");
    ASSERT_NE(play, nullptr) << menu;
    EXPECT_EQ((*play)["button"], true);
    const json* caption = Find(menu, "Caption", "PlayButton");
    ASSERT_NE(caption, nullptr) << menu;
    EXPECT_EQ((*caption)["text"], "Spielen");
    // Real letters: some pixels wide and tall, inside the caption's box.
    EXPECT_GT((*caption)["ink"][2].get<double>(), 40);
    EXPECT_GT((*caption)["ink"][3].get<double>(), 15);
    EXPECT_TRUE(Inside((*caption)["ink"], (*caption)["rect"])) << *caption;

    const json& popup = run.states[1]["layout"];
    EXPECT_EQ(Find(popup, "PlayButton"), nullptr) << popup;
    EXPECT_NE(Find(popup, "CloseButton"), nullptr) << popup;
}

TEST(LayoutLine, APopupButtonsLongCaptionKeepsToOneLineClearOfItsRoundedEnds) {
    // "Citește online" once wrapped onto two lines that filled the pill from its gloss to its
    // lip, and single lines ran into its rounded ends.
    const auto run = Play("layout_privacy.txt", FreshFolder("layout-ro"),
                          "--ads off --window 1600x900 --language ro");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.states.size(), 2u);
    const json& popup = run.states[1]["layout"];
    const json* button = Find(popup, "OkButton");
    const json* label = Find(popup, "Label", "OkButton");
    ASSERT_TRUE(button && label) << popup;
    EXPECT_EQ((*label)["text"], "Citește online");
    const json &ink = (*label)["ink"], &box = (*button)["rect"];
    const double end = box[0].get<double>() + box[2].get<double>();
    EXPECT_GE(ink[0].get<double>() - box[0].get<double>(), 16) << *label << *button;
    EXPECT_GE(end - (ink[0].get<double>() + ink[2].get<double>()), 16) << *label << *button;
}
