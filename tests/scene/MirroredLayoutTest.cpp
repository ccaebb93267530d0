// Right-to-left languages get the menus mirrored, as phones lay them out; the others keep
// theirs. Positions are read from the laid-out rectangles of the shipped scene.
#include "flow/GameController.h"
#include "flow/LevelSelect.h"
#include "flow/PackButton.h"
#include "platform/core/SceneObject.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "popups/Popup.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scenetest {
namespace {

struct Direction {
    const char* language;
    bool rightToLeft;
};

class MirroredLayoutTest : public SceneFixture, public ::testing::WithParamInterface<Direction> {
protected:
    MirroredLayoutTest() : SceneFixture(GetParam().language) {}

    float CentreX(const std::string& path) { return At<RectTransform>(path).GetRect().Center().x; }
};

TEST_P(MirroredLayoutTest, MenusReadInTheLanguagesDirection) {
    Scene& scene = engine.GetScene();
    const bool rtl = GetParam().rightToLeft;
    const float middle = 800;

    // Popups are made while the game runs: the close button sits at the reading end.
    Press("HelpButton");
    const std::string popup = "Popups/PopupMessageTutorial";
    EXPECT_EQ(CentreX(popup + "/CloseButton") < CentreX(popup), rtl);
    At<Popup>(popup).Hide();

    // The back arrow sits at the reading start, and points outwards from the content.
    const std::string back = "MenuCanvas/PackSelectMenu/BackButton";
    EXPECT_EQ(CentreX(back) > middle, rtl);
    EXPECT_EQ(At<Image>(back + "/Icon").flipHorizontal, rtl);
    EXPECT_EQ(At<Image>("MenuCanvas/WonMenu/Panel/NextButton/Icon").flipHorizontal, rtl);
    // The pause button and the sound toggle go to the other side; centred things stay.
    EXPECT_EQ(CentreX("MenuCanvas/GameplayMenu/PauseButton") < middle, rtl);
    EXPECT_EQ(CentreX("MenuCanvas/MainMenu/SoundToggle") < middle, rtl);
    EXPECT_FLOAT_EQ(CentreX("MenuCanvas/MainMenu/PlayButton"), middle);
    // Placed for the screen's shape as it first shows, Endless still comes after Play.
    EXPECT_EQ(CentreX("MenuCanvas/MainMenu/EndlessButton") < middle, rtl);

    // Packs and levels run in reading order; the pack grid lays its tiles out once shown.
    scene.FindFirst<GameController>()->ToPackSelect();
    headless::StepFrames(engine, 2);
    EXPECT_EQ(CentreX("MenuCanvas/PackSelectMenu/PackGrid/Content/PackButton0") >
                  CentreX("MenuCanvas/PackSelectMenu/PackGrid/Content/PackButton1"),
              rtl);
    auto* select = scene.FindFirst<LevelSelect>();
    ASSERT_NE(select, nullptr);
    At<PackButton>("MenuCanvas/PackSelectMenu/PackGrid/Content/PackButton0").Select();
    headless::StepFrames(engine, 2);
    ASSERT_TRUE(select->Owner().ActiveInHierarchy());
    const auto& entries = select->m_holder->Children();
    ASSERT_GE(entries.size(), 2u);
    const auto x = [](const auto& entry) {
        return entry->template GetComponent<RectTransform>()->GetRect().Center().x;
    };
    EXPECT_GT((x(entries[1]) - x(entries[0])) * (rtl ? -1.0f : 1.0f), 0) << "level 2 follows 1";
    // A level's hint button, placed for the screen's shape once the level shows, stays on the
    // screen beside the restart button.
    scene.FindFirst<GameController>()->StartLevel(0, 0);
    headless::StepFrames(engine, 2);
    const float hint = CentreX("MenuCanvas/GameplayMenu/HintButton");
    EXPECT_EQ(hint < middle, rtl);
    EXPECT_GT(hint, 0);
    EXPECT_LT(hint, 2 * middle);

    // Result labels at the reading start, their values at the end, each aligned outwards.
    for (const std::string row : {"Score", "PackTotal"}) {
        const std::string base = "MenuCanvas/WonMenu/Panel/" + row;
        EXPECT_EQ(CentreX(base + "/Caption") > CentreX(base + "/Value"), rtl);
        EXPECT_EQ(At<Text>(base + "/Caption").horizontal,
                  rtl ? Text::Align::End : Text::Align::Start);
        EXPECT_EQ(At<Text>(base + "/Value").horizontal,
                  rtl ? Text::Align::Start : Text::Align::End);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MirroredLayoutTest,
                         ::testing::Values(Direction{"en-US", false}, Direction{"ar-EG", true},
                                           Direction{"ja-JP", false}),
                         [](const auto& info) { return std::string(info.param.language, 2); });

} // namespace
} // namespace scenetest
