// One game on the real SDL backend, offscreen: the first level won, checked on its screenshots.
#include "ScriptRun.h"
#include "platform/headless/HeadlessBackend.h"
#include "scene/WorldBuilder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using platform::Texture;

Texture LoadShot(const e2e::fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    auto image = platform::headless::PngCodec().Decode(bytes);
    return image ? *image : Texture{};
}

struct Rgb {
    int r, g, b;
};

Rgb Pixel(const Texture& shot, int x, int y) {
    const std::size_t i = (std::size_t(y) * std::size_t(shot.width) + std::size_t(x)) * 4;
    return {shot.rgba[i], shot.rgba[i + 1], shot.rgba[i + 2]};
}

// Screen pixel of a cell's centre in the 1600 × 900 window a script gets: the camera shows 9
// units of height, so one unit is 100 pixels, with the origin at the centre.
std::pair<int, int> CellCentre(int row, int column) {
    using namespace WorldBuilder;
    const float x = BOARD_X - CELL * COLUMNS * 0.5f + CELL * (float(column) + 0.5f);
    const float y = BOARD_Y + CELL * ROWS * 0.5f - CELL * (float(row) + 0.5f);
    return {int(800 + x * 100), int(450 - y * 100)};
}

bool IsWater(Rgb c) {
    return c.b > c.r + 60 && c.g > c.r + 30;
}

} // namespace

TEST(SdlGame, WinsTheFirstLevelWithTheWaterDrawnAlongItsPath) {
    const auto data = e2e::FreshFolder("sdl");
    const auto run =
        e2e::Play("sdl_win_first_level.txt", data, "--ads off", e2e::Backend::SdlOffscreen);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.states.size(), 2u) << run.log;
    EXPECT_EQ(run.states[0]["pipesConnected"], true);
    EXPECT_EQ(run.states[1]["menu"], "EndWon");

    const Texture board = LoadShot(data / "board.png");
    ASSERT_EQ(board.width, 1600);
    ASSERT_EQ(board.height, 900);
    // The straight pieces of the solved path of the first level, and cells off it.
    const std::pair<int, int> onPath[] = {{1, 0}, {2, 0}, {4, 2}, {4, 3}, {4, 6}};
    const std::pair<int, int> offPath[] = {{0, 5}, {3, 6}, {1, 7}};
    for (auto [row, column] : onPath) {
        const auto [x, y] = CellCentre(row, column);
        const Rgb c = Pixel(board, x, y);
        EXPECT_TRUE(IsWater(c)) << "cell " << row << "," << column << " shows " << c.r << " " << c.g
                                << " " << c.b;
    }
    for (auto [row, column] : offPath) {
        const auto [x, y] = CellCentre(row, column);
        EXPECT_FALSE(IsWater(Pixel(board, x, y))) << "cell " << row << "," << column;
    }

    // The won screen: its cream panel in the middle and three gold stars.
    const Texture won = LoadShot(data / "won.png");
    ASSERT_EQ(won.width, 1600);
    const Rgb panel = Pixel(won, 800, 560);
    EXPECT_GT(panel.r, 220);
    EXPECT_GT(panel.g, 200);
    EXPECT_GT(panel.b, 150);
    for (int star = 0; star < 3; ++star) {
        const Rgb gold = Pixel(won, int(800 + (star - 1) * 105.6f), star == 1 ? 328 : 342);
        EXPECT_TRUE(gold.r > 200 && gold.g > 140 && gold.b < gold.r - 80)
            << "star " << star << " shows " << gold.r << " " << gold.g << " " << gold.b;
    }
}

TEST(SdlGame, HomeAfterAWinShowsTheMainMenuAsAtStart) {
    const auto data = e2e::FreshFolder("sdl-home");
    const auto run =
        e2e::Play("sdl_win_then_home.txt", data, "--ads off", e2e::Backend::SdlOffscreen);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.states.size(), 1u) << run.log;
    EXPECT_EQ(run.states[0]["menu"], "Main");

    const Texture start = LoadShot(data / "start.png");
    const Texture home = LoadShot(data / "home.png");
    ASSERT_EQ(start.width, 1600);
    ASSERT_EQ(home.width, start.width);
    ASSERT_EQ(home.height, start.height);
    // The one thing a played level adds: the Continue button under Play, (610, 745) to
    // (990, 845) in the 1600 × 900 window.
    const auto continueButton = [](int x, int y) {
        return x >= 600 && x < 1000 && y >= 735 && y < 855;
    };
    int differing = 0;
    for (int y = 0; y < start.height; ++y)
        for (int x = 0; x < start.width; ++x) {
            if (continueButton(x, y))
                continue;
            const Rgb a = Pixel(start, x, y), b = Pixel(home, x, y);
            differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
        }
    EXPECT_LT(differing, start.width * start.height / 200) << "pixels unlike the start";
}

// On a phone held sideways the settings panel spans the screen: its row names once began on
// the panel's orange frame, at either end of the screen, in either direction of writing.
TEST(SdlGame, SettingNamesOnAPhoneHeldSidewaysStandClearOfThePanelsFrame) {
    for (const char* language : {"en", "ar"}) {
        const auto data = e2e::FreshFolder(std::string("sdl-settings-") + language);
        const auto run = e2e::Play("sdl_settings_shot.txt", data,
                                   std::string("--ads off --window 2532x1170 --pixel-ratio 3 "
                                               "--language ") +
                                       language,
                                   e2e::Backend::SdlOffscreen);
        ASSERT_EQ(run.exitCode, 0) << run.log;
        ASSERT_EQ(run.states.size(), 1u) << run.log;
        const Texture shot = LoadShot(data / "settings.png");
        ASSERT_EQ(shot.width, 2532);
        int names = 0;
        for (const auto& e : run.states[0]["layout"]) {
            if (e["name"] != "Caption" || e.contains("parent") || !e.contains("ink"))
                continue; // a row's name is a caption of no button
            ++names;
            const auto& ink = e["ink"];
            const int left = ink[0].get<int>(), right = left + ink[2].get<int>();
            const int middle = ink[1].get<int>() + ink[3].get<int>() / 2;
            // The panel's cream for 8 points (24 pixels) on both sides of the letters.
            for (int gap = 2; gap <= 24; gap += 2)
                for (const int x : {left - gap, right + gap}) {
                    const Rgb c = Pixel(shot, x, middle);
                    EXPECT_TRUE(c.r > 235 && c.g > 200)
                        << language << " " << e["text"] << " at x " << x << " shows " << c.r << " "
                        << c.g << " " << c.b;
                }
        }
        EXPECT_EQ(names, 5) << language << ": " << run.states[0]["layout"];
    }
}
