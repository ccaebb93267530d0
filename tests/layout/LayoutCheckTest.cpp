// Every screen and popup of the game, in every shipped language, on a desktop window, a small
// laptop, two phones held upright and one held sideways: no text leaves its box or the screen
// or is cut short, no two elements overlap, and on the phones texts and buttons are large
// enough to read and hit (layout/LayoutRules.h). Each case prints every fault it finds, screen by
// screen.
#include "e2e/ScriptRun.h"
#include "layout/LayoutRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

using nlohmann::json;

// In the order of the `layout` lines of every_screen.txt.
const std::vector<std::string> SCREENS{"main menu",
                                       "tutorial popup",
                                       "privacy popup",
                                       "settings",
                                       "reset popup",
                                       "language list",
                                       "quit popup",
                                       "endless choice",
                                       "endless board",
                                       "pause",
                                       "pack select",
                                       "locked pack popup",
                                       "pack select end",
                                       "level select",
                                       "level",
                                       "won",
                                       "lost"};

struct Shape {
    const char* name;
    layoutcheck::Screen screen;
};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

const Shape SHAPES[] = {{"Desktop1600x900", {1600, 900, 1}},
                        {"Laptop1024x600", {1024, 600, 1}},
                        {"Phone1080x1920", {1080, 1920, 3}},
                        {"Phone1170x2532", {1170, 2532, 3}},
                        {"Phone2532x1170", {2532, 1170, 3}}};

const char* const LANGUAGES[] = {"en", "de", "es", "fr", "it", "nl", "no",    "pt",
                                 "ro", "ru", "tr", "ar", "ja", "ko", "zh-CN", "zh-TW"};

// What must show on a screen, in every language and shape (a mirrored layout once put the
// level's name off the screen).
const std::vector<std::pair<std::string, std::string>> REQUIRED{{"level", "LevelLabel"},
                                                                {"endless board", "SeedLabel"},
                                                                {"endless board", "MovesLabel"},
                                                                {"level", "MovesLabel"}};

bool Lists(const json& layout, const std::string& name) {
    return std::any_of(layout.begin(), layout.end(),
                       [&](const json& e) { return e["name"] == name && e.contains("text"); });
}

class LayoutCheck : public ::testing::TestWithParam<std::tuple<Shape, const char*>> {};

TEST_P(LayoutCheck, EveryScreenFits) {
    const auto& [shape, language] = GetParam();
    const layoutcheck::Screen& screen = shape.screen;
    const auto data = e2e::FreshFolder("layout");
    const auto run =
        e2e::Play("every_screen.txt", data,
                  std::string("--ads off --language ") + language + " --window " +
                      std::to_string(screen.width) + "x" + std::to_string(screen.height) +
                      " --pixel-ratio " + std::to_string(screen.pixelRatio));
    ASSERT_EQ(run.exitCode, 0) << run.log;
    std::vector<json> layouts;
    for (const json& line : run.states)
        if (line.contains("layout"))
            layouts.push_back(line["layout"]);
    ASSERT_EQ(layouts.size(), SCREENS.size()) << run.log;
    for (std::size_t i = 0; i < layouts.size(); ++i)
        for (const std::string& fault : layoutcheck::Faults(layouts[i], screen))
            ADD_FAILURE() << SCREENS[i] << ": " << fault;
    for (const auto& [where, name] : REQUIRED) {
        const auto at = std::find(SCREENS.begin(), SCREENS.end(), where) - SCREENS.begin();
        EXPECT_TRUE(Lists(layouts[std::size_t(at)], name)) << where << ": no " << name << " shown";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutCheck,
                         ::testing::Combine(::testing::ValuesIn(SHAPES),
                                            ::testing::ValuesIn(LANGUAGES)),
                         [](const auto& info) {
                             std::string language = std::get<1>(info.param);
                             std::replace(language.begin(), language.end(), '-', '_');
                             return std::string(std::get<0>(info.param).name) + "_" + language;
                         });

} // namespace
