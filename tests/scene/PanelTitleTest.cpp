// The titles of the panels and popups: one weight, bold, in every language, and set below the
// gloss stripe across the top of the panel frame.
#include "support/SceneFixture.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace scenetest {
namespace {

// popup_frame's gloss stripe ends this far down the frame, as a share of its height.
constexpr float GLOSS_STRIPE_BOTTOM = 60.0f / 500.0f;

class PanelTitleTest : public SceneFixture, public ::testing::WithParamInterface<const char*> {
protected:
    PanelTitleTest() : SceneFixture(GetParam()) {}

    void ExpectClearBoldTitle(SceneObject& frame, SceneObject& title) {
        const Rect panel = frame.GetComponent<RectTransform>()->GetRect();
        const Rect text = title.GetComponent<RectTransform>()->GetRect();
        const float stripeBottom = panel.y + panel.height * (1 - GLOSS_STRIPE_BOTTOM);
        EXPECT_LE(text.y + text.height, stripeBottom) << title.Name() << " of " << frame.Name();
        EXPECT_TRUE(title.GetComponent<Text>()->font.bold) << frame.Name();
    }
};

TEST_P(PanelTitleTest, PanelAndPopupTitlesAreBoldAndBelowTheGlossStripe) {
    for (const char* menu : {"WonMenu", "LostMenu", "PauseMenu"}) {
        SceneObject* panel =
            engine.GetScene().FindObject("MenuCanvas")->FindChild(menu)->FindChild("Panel");
        ASSERT_NE(panel, nullptr) << menu;
        ExpectClearBoldTitle(*panel, *panel->FindChild("Title"));
    }
    Press("HelpButton");
    SceneObject* popup = engine.GetScene().FindObject("Popups")->FindChild("PopupMessageTutorial");
    ASSERT_NE(popup, nullptr);
    ExpectClearBoldTitle(*popup->FindChild("Frame"), *popup->FindChild("Title"));
}

INSTANTIATE_TEST_SUITE_P(Languages, PanelTitleTest, ::testing::Values("en-US", "ja-JP", "ar"),
                         [](const auto& info) { return std::string(info.param, 2); });

} // namespace
} // namespace scenetest
