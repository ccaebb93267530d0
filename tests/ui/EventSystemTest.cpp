/*
 * Drives a button with a simulated pointer and checks what lies under the pointer and when a click
 * is reported. The fixture's presses, moves and releases go through the event system, which finds
 * the topmost target; a click needs both the press and the release on the button. Each test starts
 * with one button, Play, whose listener counts clicks. The later tests change or destroy listeners
 * and objects while clicks are handled, or between them.
 */
#include "UiFixture.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace uitest {
namespace {

class EventSystemTest : public UiFixture {
protected:
    // Play is centred on the canvas and covers x 650 to 950 and y 400 to 500, so centre hits its
    // middle.
    EventSystemTest() {
        play = &MakeButton("Play", nullptr, {300, 100});
        play->onClick.Subscribe([this] { ++clicks; });
    }
    const Vector2 centre{800, 450};
    Button* play = nullptr;
    int clicks = 0;
};

TEST_F(EventSystemTest, RaycastListsTopmostFirstAndSkipsWhatCannotBeHit) {
    // Added after Play on the same canvas, so it lies above it and covers the whole canvas.
    Panel("Blocker", nullptr, {1600, 900});
    // Labels let the pointer through unless they ask for it.
    auto& label = Widget("Label", &play->Owner(), {300, 100}).Owner().AddComponent<Text>();
    label.text = "Play";
    // A later canvas lies below an earlier one with a higher sorting order.
    SceneObject& overlayCanvas = scene().CreateObject("Overlay");
    auto& overlay = overlayCanvas.AddComponent<Canvas>();
    overlay.sortingOrder = -1;
    Panel("Toast", &overlayCanvas, {100, 100});
    EXPECT_EQ(HitNames(centre), (std::vector<std::string>{"Blocker", "Play", "Toast"}));
    overlay.sortingOrder = 5;
    EXPECT_EQ(HitNames(centre), (std::vector<std::string>{"Toast", "Blocker", "Play"}));
    EXPECT_EQ(HitNames({10, 10}), (std::vector<std::string>{"Blocker"}));

    // Label is a child of Play and is therefore listed above it once it takes part.
    label.raycastTarget = true;
    scene().FindObject("Blocker")->GetComponent<Image>()->raycastTarget = false;
    scene().FindObject("Toast")->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(HitNames(centre), (std::vector<std::string>{"Label", "Play"}));

    overlayCanvas.GetComponent<Canvas>()->SetEnabled(false);
    // Switches off Label together with Play; Blocker no longer takes part either, so nothing is
    // left to hit.
    play->Owner().SetActive(false);
    EXPECT_EQ(HitNames(centre), (std::vector<std::string>{}));
}

TEST_F(EventSystemTest, PressAndReleaseInsideClicksOnce) {
    Press(centre);
    EXPECT_TRUE(play->Pressed());
    EXPECT_EQ(clicks, 0);
    // x = 900 is still short of the right edge at 950.
    MoveTo(centre + Vector2(100, 0)); // still inside
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(play->Pressed());
    // Frames without new input must not repeat the click.
    headless::StepFrames(engine, 3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PressesThatDoNotEndOnTheButtonDoNotClick) {
    // Released outside.
    Press(centre);
    MoveTo({100, 100});
    EXPECT_FALSE(play->Pressed());
    Release();
    // Pressed outside, released inside.
    Press({100, 100});
    MoveTo(centre);
    // Moving onto the button with the pointer already down does not press it.
    EXPECT_FALSE(play->Pressed());
    Release();
    // Not interactable.
    play->interactable = false;
    Tap(centre);
    EXPECT_EQ(clicks, 0);
    play->interactable = true;
    Tap(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AnOverlayHidesTheButtonUntilItIsInactive) {
    // The draw pass skips an image with zero alpha, but the pointer still hits it.
    Image& overlay = Panel("Overlay", nullptr, {1600, 900});
    overlay.color = {0, 0, 0, 0}; // invisible but blocking, as behind a popup
    Tap(centre);
    EXPECT_EQ(clicks, 0);
    overlay.Owner().SetActive(false);
    Tap(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ListenersThatDestroyOrThrowDoNotBreakTheFrameLoop) {
    // Runs second, after the counter, and clears the list it is being called from. The listener
    // after it still has to run, as its logged error shows. The button is gone once the tap is
    // handled, so play must not be used from there on.
    play->onClick.Subscribe([this] {
        play->onClick.Clear();
        scene().Destroy(play->Owner());
    });
    play->onClick.Subscribe([] { throw std::runtime_error("button listener failed"); });
    LogCapture log;
    Tap(centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.Contains("error: button listener failed"));
    EXPECT_EQ(scene().FindObject("Play"), nullptr);
    EXPECT_TRUE(HitNames(centre).empty());
    Tap(centre);
    headless::StepFrames(engine, 2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ListenersAreRemovedAndRewiredBetweenClicks) {
    int other = 0;
    play->onClick.Clear();
    play->onClick.Subscribe([&] { ++other; });
    play->Click(); // scripted runs click without the pointer
    Tap(centre);
    EXPECT_EQ(clicks, 0);
    // One from the direct call and one from the tap.
    EXPECT_EQ(other, 2);
}

TEST_F(EventSystemTest, CurrentFindsTheScenesEventSystem) {
    EXPECT_EQ(EventSystem::Current(), eventSystem);
    scene().Destroy(eventSystem->Owner());
    // Checked before the flush: a destroyed event system stops being current at once, not only
    // when it is removed.
    EXPECT_EQ(EventSystem::Current(), nullptr);
    scene().FlushDestroyed();
    auto& second = scene().CreateObject("Second").AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::Current(), &second);
}

} // namespace
} // namespace uitest
