#include "UiFixture.h"

#include "platform/DrawPassUi.h"
#include "platform/core/Scene.h"

#include <algorithm>

namespace uitest {
namespace {

// A 400 × 300 viewport at (600, 300) holding ten 100-unit rows: 700 units to scroll.
class ScrollViewTest : public UiFixture {
protected:
    ScrollViewTest() {
        auto& frame = Widget("Levels", nullptr, {400, 300});
        scroll = &frame.Owner().AddComponent<ScrollView>();
        auto& viewport = Widget("Viewport", &frame.Owner(), {0, 0});
        viewport.Stretch();
        viewport.Owner().AddComponent<Image>().color = {0.2f, 0.2f, 0.2f, 1};
        content = &Widget("Content", &viewport.Owner(), {0, 1000});
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        scroll->viewport = &viewport;
        scroll->content = content;
        for (int i = 0; i < 10; ++i) {
            Button& row = MakeButton("Row" + std::to_string(i), &content->Owner(), {300, 100},
                                     {0, -100.0f * i});
            auto& rt = *row.GetComponent<RectTransform>();
            rt.anchorMin = rt.anchorMax = {0.5f, 1};
            rt.pivot = {0.5f, 1};
            row.onClick.Subscribe([this, i] { clicked.push_back(i); });
        }
    }
    float ContentTop() { return content->GetRect().y + content->GetRect().height; }

    ScrollView* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<int> clicked;
};

TEST_F(ScrollViewTest, NormalizedPositionMovesTheContentAndClamps) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    EXPECT_FLOAT_EQ(scroll->ScrollRange(), 700);
    EXPECT_FLOAT_EQ(ContentTop(), 600);

    const struct {
        float set, position, contentTop;
    } cases[] = {{0, 0, 1300}, {0.5f, 0.5f, 950}, {2, 1, 600}, {-1, 0, 1300}, {1, 1, 600}};
    for (const auto& c : cases) {
        scroll->SetVerticalNormalizedPosition(c.set);
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.position, 1e-5f) << c.set;
        EXPECT_NEAR(ContentTop(), c.contentTop, 1e-3f) << c.set;
    }

    // Content that fits does not scroll and reads as the top.
    content->sizeDelta.y = 200;
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    EXPECT_FLOAT_EQ(ContentTop(), 600);
}

TEST_F(ScrollViewTest, DraggingFollowsThePointerStopsAtTheEndsAndDoesNotClick) {
    Press({800, 550}); // on Row0
    for (float y : {575.f, 600.f, 625.f, 650.f})
        MoveTo({800, y});
    EXPECT_TRUE(scroll->Dragging());
    EXPECT_NEAR(ContentTop(), 700, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - 100.0f / 700, 1e-5f);
    // Far past the bottom end.
    MoveTo({800, 2000});
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
    Release();
    EXPECT_FALSE(scroll->Dragging());
    EXPECT_TRUE(clicked.empty());

    // A drag that comes back to where it started is still a drag.
    scroll->SetVerticalNormalizedPosition(1);
    Press({800, 550});
    MoveTo({800, 650});
    MoveTo({800, 550});
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    Release();
    EXPECT_TRUE(clicked.empty());

    // A tap without a drag goes to the row under it.
    scroll->SetVerticalNormalizedPosition(1);
    Tap({800, 450}); // Row1 spans 400-500
    EXPECT_EQ(clicked, std::vector<int>{1});
}

TEST_F(ScrollViewTest, AFlingGlidesOnWhileThePauseHoldsTimeAndSettles) {
    engine.GetTime().SetTimeScale(0);
    Press({800, 350});
    MoveTo({800, 380});
    MoveTo({800, 420});
    Release();
    const float atRelease = scroll->VerticalNormalizedPosition();
    EXPECT_GT(scroll->Velocity(), 0);
    headless::StepFrames(engine, 5);
    const float gliding = scroll->VerticalNormalizedPosition();
    EXPECT_LT(gliding, atRelease);
    headless::StepSeconds(engine, 10);
    EXPECT_EQ(scroll->Velocity(), 0);
    const float settled = scroll->VerticalNormalizedPosition();
    EXPECT_LT(settled, gliding);
    EXPECT_GE(settled, 0);
    headless::StepFrames(engine, 3);
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), settled);

    // Holding still before letting go leaves nothing to glide with.
    Press({800, 350});
    MoveTo({800, 400});
    for (int i = 0; i < 30; ++i)
        MoveTo({800, 400});
    const float held = scroll->VerticalNormalizedPosition();
    Release();
    headless::StepFrames(engine, 10);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), held, 1e-4f);
}

TEST_F(ScrollViewTest, AFlingStopsHardAtTheEnd) {
    Press({800, 350});
    MoveTo({800, 500});
    MoveTo({800, 800});
    Release();
    headless::StepSeconds(engine, 2);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
    EXPECT_EQ(scroll->Velocity(), 0);
    EXPECT_NEAR(ContentTop(), 1300, 1e-3f);
}

TEST_F(ScrollViewTest, ContentIsClippedToTheViewportForDrawingAndHits) {
    auto names = [&] {
        DrawList list;
        AppendUiCommands(scene(), screen(), list);
        std::vector<std::string> out;
        for (const auto& cmd : list.commands) {
            EXPECT_TRUE(cmd.clipped) << cmd.objectName;
            EXPECT_EQ(cmd.clip, (Rect{600, 300, 400, 300})) << cmd.objectName; // screen pixels
            out.push_back(cmd.objectName);
        }
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Viewport", "Row0", "Row1", "Row2"}));
    // Row3 lies just below the viewport: nothing there to hit.
    EXPECT_TRUE(HitNames({800, 250}).empty());

    scroll->SetVerticalNormalizedPosition(1 - 50.0f / 700); // half a row up
    EXPECT_EQ(names(), (std::vector<std::string>{"Viewport", "Row0", "Row1", "Row2", "Row3"}));
    EXPECT_EQ(HitNames({800, 320}), (std::vector<std::string>{"Row3", "Viewport"}));

    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_EQ(names(), (std::vector<std::string>{"Viewport", "Row7", "Row8", "Row9"}));
}

// The wheel scrolls the view under the pointer a step per notch and stops at the ends; beside
// the view, or while a press is down, it scrolls nothing.
TEST_F(ScrollViewTest, TheWheelScrollsTheViewUnderThePointer) {
    scroll->wheelStep = 100;
    Input& in = engine.GetInput();
    const struct {
        Vector2 at;
        float notches;
        float contentTop;
    } cases[] = {
        {{800, 450}, -2, 800},   // towards the player: the rows move up
        {{100, 100}, -2, 800},   // beside the view
        {{800, 450}, 0.5f, 750}, // half a notch of a touchpad, back up
        {{800, 450}, -20, 1300}, // held at the bottom
        {{800, 450}, 50, 600},   // and at the top
    };
    for (const auto& c : cases) {
        in.pointerPosition = Screen(c.at);
        in.wheel = c.notches;
        headless::StepFrames(engine, 1);
        EXPECT_NEAR(ContentTop(), c.contentTop, 1e-3f) << c.notches;
    }
    Press({800, 450});
    in.wheel = -2;
    headless::StepFrames(engine, 1);
    EXPECT_NEAR(ContentTop(), 600, 1e-3f) << "the wheel during a press";
}

} // namespace
} // namespace uitest
