// Right-to-left languages get the menus mirrored, as phones lay them out; the others keep
// theirs. Positions are read from the laid-out rectangles of the shipped scene.
#include "SceneFixture.h"
#include "flow/GameController.h"
#include "flow/LevelSelect.h"
#include "flow/PackButton.h"
#include "platform/core/SceneObject.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "popups/Popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scenetest {
namespace {

// The object at a path of names from a root, such as "MenuCanvas/WonMenu/Panel/Score/Value".
SceneObject* At(Scene& scene, const std::string& path) {
    std::size_t start = 0, slash = path.find('/');
    SceneObject* object = scene.FindObject(path.substr(0, slash));
    while (object && slash != std::string::npos) {
        start = slash + 1;
        slash = path.find('/', start);
        object = object->FindChild(path.substr(start, slash - start));
    }
    return object;
}

float CentreX(Scene& scene, const std::string& path) {
    SceneObject* object = At(scene, path);
    EXPECT_NE(object, nullptr) << path;
    return object ? object->GetComponent<RectTransform>()->GetRect().Center().x : 0;
}

struct Direction {
    const char* language;
    bool rightToLeft;
};

class MirroredLayoutTest : public SceneFixture, public ::testing::WithParamInterface<Direction> {
protected:
    MirroredLayoutTest() : SceneFixture(GetParam().language) {}
};

TEST_P(MirroredLayoutTest, MenusReadInTheLanguagesDirection) {
    Scene& scene = engine.GetScene();
    const bool rtl = GetParam().rightToLeft;
    const float middle = 800;

    // Popups are made while the game runs: the close button sits at the reading end.
    Press("HelpButton");
    const std::string popup = "Popups/PopupMessageTutorial";
    EXPECT_EQ(CentreX(scene, popup + "/CloseButton") < CentreX(scene, popup), rtl);
    At(scene, popup)->GetComponent<Popup>()->Hide();

    // The back arrow sits at the reading start, and points outwards from the content.
    const std::string back = "MenuCanvas/PackSelectMenu/BackButton";
    EXPECT_EQ(CentreX(scene, back) > middle, rtl);
    EXPECT_EQ(At(scene, back + "/Icon")->GetComponent<Image>()->flipHorizontal, rtl);
    EXPECT_EQ(At(scene, "MenuCanvas/WonMenu/Panel/NextButton/Icon")
                  ->GetComponent<Image>()
                  ->flipHorizontal,
              rtl);
    // The pause button and the sound toggle go to the other side; centred things stay.
    EXPECT_EQ(CentreX(scene, "MenuCanvas/GameplayMenu/PauseButton") < middle, rtl);
    EXPECT_EQ(CentreX(scene, "MenuCanvas/MainMenu/SoundToggle") < middle, rtl);
    EXPECT_FLOAT_EQ(CentreX(scene, "MenuCanvas/MainMenu/PlayButton"), middle);

    // Packs and levels run in reading order; the pack grid lays its tiles out once shown.
    scene.FindFirst<GameController>()->ToPackSelect();
    headless::StepFrames(engine, 2);
    EXPECT_EQ(CentreX(scene, "MenuCanvas/PackSelectMenu/PackGrid/Content/PackButton0") >
                  CentreX(scene, "MenuCanvas/PackSelectMenu/PackGrid/Content/PackButton1"),
              rtl);
    auto* select = scene.FindFirst<LevelSelect>();
    ASSERT_NE(select, nullptr);
    At(scene, "MenuCanvas/PackSelectMenu/PackGrid/Content/PackButton0")
        ->GetComponent<PackButton>()
        ->Select();
    headless::StepFrames(engine, 2);
    ASSERT_TRUE(select->Owner().ActiveInHierarchy());
    const auto& entries = select->m_holder->Children();
    ASSERT_GE(entries.size(), 2u);
    const auto x = [](const auto& entry) {
        return entry->template GetComponent<RectTransform>()->GetRect().Center().x;
    };
    EXPECT_GT((x(entries[1]) - x(entries[0])) * (rtl ? -1.0f : 1.0f), 0) << "level 2 follows 1";

    // Result labels at the reading start, their values at the end, each aligned outwards.
    for (const std::string row : {"Score", "PackTotal"}) {
        const std::string base = "MenuCanvas/WonMenu/Panel/" + row;
        EXPECT_EQ(CentreX(scene, base + "/Caption") > CentreX(scene, base + "/Value"), rtl);
        EXPECT_EQ(At(scene, base + "/Caption")->GetComponent<Text>()->horizontal,
                  rtl ? Text::Align::End : Text::Align::Start);
        EXPECT_EQ(At(scene, base + "/Value")->GetComponent<Text>()->horizontal,
                  rtl ? Text::Align::Start : Text::Align::End);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MirroredLayoutTest,
                         ::testing::Values(Direction{"en-US", false}, Direction{"ar-EG", true},
                                           Direction{"ja-JP", false}),
                         [](const auto& info) { return std::string(info.param.language, 2); });

} // namespace
} // namespace scenetest
