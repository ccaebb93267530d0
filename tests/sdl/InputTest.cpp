/*
 * Feeds made-up SDL events through the real event queue and checks the Input the game then sees. A
 * test pushes events, calls Poll as one frame and looks at pointer, keys or wheel, so several
 * pushes before one Poll mean several events in one frame. Other tests watch the backend itself:
 * full screen, quitting, the pause in the background, when the sound device opens and which
 * language it reports. SDL's queue and hints are shared by the whole process, so some tests empty
 * the queue first, and the language test clears its hint at the end.
 */
#include "SdlFixture.h"

#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <chrono>
#include <functional>
#include <set>

namespace sdltest {
namespace {

// The helpers zero the event first, so a field they leave out reads as 0.
class InputTest : public SdlFixture {
protected:
    Input& input() { return engine.GetInput(); }
    // A frame's input as the frame loop sees it: the last frame's presses are spent first.
    bool Poll() {
        input().BeginFrame();
        return backend->PollEvents(input());
    }

    // SDL copies the event, so passing the address of the parameter is fine. A result of 0 means
    // an event filter dropped it, which fails here too. The assertion leaves only this helper; the
    // test itself runs on.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    // SDL gives touch positions as fractions of the window, 0 to 1, while mouse positions come in
    // window coordinates.
    static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }
    // The modifiers travel in the event itself; a pushed event does not change SDL's own keyboard
    // state.
    static void Key(SDL_Keycode key, bool repeat = false, Uint16 modifiers = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.mod = modifiers;
        e.key.repeat = repeat;
        Push(e);
    }
    static void Simple(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        Push(e);
    }
};

TEST_F(InputTest, TheLeftMouseButtonIsThePrimaryPointer) {
    // Pumping first brings the system's waiting events into the queue, so the flush removes them
    // too and a real mouse or window event cannot mix with the pushed ones.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    ASSERT_TRUE(Poll());
    EXPECT_TRUE(input().pointerPressed);
    EXPECT_TRUE(input().pointerHeld);
    EXPECT_EQ(input().pointerPosition, Vector2(100, 50)); // one pixel per point off screen
    ASSERT_TRUE(Poll());
    EXPECT_FALSE(input().pointerPressed) << "a press lasts one frame";
    EXPECT_TRUE(input().pointerHeld);
    Mouse(SDL_MOUSEBUTTONUP, 120, 60, SDL_TOUCH_MOUSEID); // SDL's copy of a touch: ignored
    Mouse(SDL_MOUSEBUTTONUP, 130, 70);
    ASSERT_TRUE(Poll());
    EXPECT_TRUE(input().pointerReleased);
    EXPECT_FALSE(input().pointerHeld);
    EXPECT_EQ(input().pointerPosition, Vector2(130, 70));
}

TEST_F(InputTest, AReleaseInTheFrameOfItsPressWaitsForTheNextOne) {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // The second Poll of the mouse round delivers its release, so the touch round starts with the
    // pointer up.
    for (const bool touch : {false, true}) {
        if (touch) {
            Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f);
            Finger(SDL_FINGERUP, 3, 0.5f, 0.5f);
        } else {
            Mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
            Mouse(SDL_MOUSEBUTTONUP, 100, 50);
        }
        ASSERT_TRUE(Poll());
        EXPECT_TRUE(input().pointerPressed) << "touch " << touch;
        EXPECT_TRUE(input().pointerHeld) << "the tap is seen held for a frame; touch " << touch;
        EXPECT_FALSE(input().pointerReleased) << "touch " << touch;
        ASSERT_TRUE(Poll());
        EXPECT_TRUE(input().pointerReleased) << "touch " << touch;
        EXPECT_FALSE(input().pointerHeld) << "touch " << touch;
    }
}

TEST_F(InputTest, TheFirstTouchPointsAndOtherFingersDoNot) {
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);
    ASSERT_TRUE(Poll());
    EXPECT_TRUE(input().pointerPressed);
    // On a drawable of 1280 x 720, 0.5 x 1280 = 640 and 0.25 x 720 = 180; finger 8 came later in
    // the same frame and must not move this.
    EXPECT_EQ(input().pointerPosition, Vector2(640, 180)); // drawable pixels
    // Lifting finger 8 must not release the pointer that finger 7 holds, and finger 7's move in
    // the same frame still counts: 0.25 x 1280 = 320, 0.5 x 720 = 360.
    Finger(SDL_FINGERUP, 8, 0.9f, 0.9f);
    Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f);
    ASSERT_TRUE(Poll());
    EXPECT_TRUE(input().pointerHeld);
    EXPECT_FALSE(input().pointerReleased);
    EXPECT_EQ(input().pointerPosition, Vector2(320, 360));
    Finger(SDL_FINGERUP, 7, 0.25f, 0.5f);
    ASSERT_TRUE(Poll());
    EXPECT_TRUE(input().pointerReleased);
    EXPECT_FALSE(input().pointerHeld);
}

TEST_F(InputTest, KeysGoDownForOneFrameAndThePhoneBackKeyIsEscape) {
    Key(SDLK_ESCAPE);
    Key(SDLK_RETURN);
    ASSERT_TRUE(Poll());
    EXPECT_TRUE(input().BackKeyDown());
    EXPECT_TRUE(input().KeyDown("Enter"));
    Key(SDLK_RETURN, true); // held down: the repeats are not new presses
    ASSERT_TRUE(Poll());
    EXPECT_TRUE(input().keysDown.empty());
    Key(SDLK_AC_BACK);
    ASSERT_TRUE(Poll());
    EXPECT_TRUE(input().BackKeyDown());
}

TEST_F(InputTest, KeysArriveUnderTheGamesNames) {
    struct Case {
        SDL_Keycode key;
        Uint16 modifiers;
        const char* name;
    };
    for (const Case& c : {Case{SDLK_KP_ENTER, KMOD_NONE, "Enter"}, Case{SDLK_TAB, KMOD_NONE, "Tab"},
                          Case{SDLK_TAB, KMOD_LSHIFT, "Shift+Tab"},
                          Case{SDLK_SPACE, KMOD_NONE, "Space"}, Case{SDLK_UP, KMOD_NONE, "Up"},
                          Case{SDLK_w, KMOD_NONE, "W"}, Case{SDLK_p, KMOD_NONE, "P"}}) {
        Key(c.key, false, c.modifiers);
        ASSERT_TRUE(Poll());
        // The whole set is compared, so Shift+Tab must not arrive as a plain Tab as well, and the
        // key before it must be gone.
        EXPECT_EQ(input().keysDown, std::set<std::string>{c.name}) << c.name;
    }
}

TEST_F(InputTest, AMouseOverTheWindowHoversAndAFingerDoesNot) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 200;
    motion.motion.y = 100;
    Push(motion);
    ASSERT_TRUE(Poll());
    EXPECT_TRUE(input().pointerHovers);
    EXPECT_EQ(input().pointerPosition, Vector2(200, 100));
    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    Push(leave);
    ASSERT_TRUE(Poll());
    EXPECT_FALSE(input().pointerHovers);
    // The motion comes first in the same frame, so hovering has to be ended by the finger after
    // it.
    Push(motion);
    Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f);
    ASSERT_TRUE(Poll());
    EXPECT_FALSE(input().pointerHovers);
}

TEST_F(InputTest, F11TogglesFullScreen) {
    ASSERT_FALSE(backend->IsFullscreen());
    Key(SDLK_F11);
    Poll();
    EXPECT_TRUE(backend->IsFullscreen());
    Key(SDLK_F11);
    Poll();
    EXPECT_FALSE(backend->IsFullscreen());
}

TEST_F(InputTest, ClosingTheWindowEndsTheLoopForGood) {
    Simple(SDL_QUIT);
    EXPECT_FALSE(Poll());
    // No second quit event is pushed: the backend has to remember the first.
    EXPECT_FALSE(Poll());
}

// Shared between the test and the timer callback. It lives on the test's stack, so it has to
// outlast the timer; the callback writes it before pushing the event that lets Poll return, and
// the test reads it after that.
struct ForegroundLater {
    int voice;
    bool pausedMeanwhile = false;
};

// Runs on SDL's timer thread while the test is held inside Poll. The paused state is read before
// the event is pushed, because that event lets the loop resume the sound. Returning 0 keeps the
// timer from firing again.
Uint32 ComeBack(Uint32, void* param) {
    auto* state = static_cast<ForegroundLater*>(param);
    state->pausedMeanwhile = Mix_Paused(state->voice) != 0;
    SDL_Event e{};
    e.type = SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&e);
    return 0;
}

// A browser shows a frame only once the task that drew it ends: the first must not wait for
// the sound device.
TEST_F(InputTest, TheSoundDeviceOpensWithTheSecondFrame) {
    Frame();
    EXPECT_FALSE(backend->HasSoundDevice());
    Frame();
    EXPECT_TRUE(backend->HasSoundDevice());
}

TEST_F(InputTest, TheBackgroundPausesTheLoopAndTheSound) {
    Frame();
    Frame(); // the sound device opens with the second frame
    ASSERT_TRUE(backend->HasSoundDevice());
    ForegroundLater state{engine.GetFacilities().GetAudio().OpenVoice()};
    engine.GetFacilities().GetAudio().Play(state.voice, "Audio/music", true, 1);
    Simple(SDL_APP_DIDENTERBACKGROUND);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0);
    // Taken before the timer is added, so the measured wait includes the timer's full 150 ms; the
    // bound of 140 leaves some slack.
    const auto start = std::chrono::steady_clock::now();
    SDL_AddTimer(150, ComeBack, &state);
    // This Poll takes the background event and blocks until ComeBack's event arrives, then returns
    // true because the game goes on.
    EXPECT_TRUE(Poll());
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(140)) << "the loop ran on in the background";
    EXPECT_TRUE(state.pausedMeanwhile);
    // A voice that had stopped would not be paused either, so the next check makes sure it still
    // plays.
    EXPECT_FALSE(Mix_Paused(state.voice));
    EXPECT_TRUE(engine.GetFacilities().GetAudio().IsPlaying(state.voice));
    SDL_QuitSubSystem(SDL_INIT_TIMER);
}

TEST_F(InputTest, TheDeviceLanguageComesFromTheSystemUnlessOverridden) {
    struct Case {
        const char* system;
        std::string tag;
    };
    for (const Case& c : {Case{"de_DE", "de-DE"}, Case{"ja", "ja"}, Case{"pt_BR,en", "pt-BR"}}) {
        // The hint changes while the backend is running, so the tag has to follow it from one call
        // to the next. The first locale of the list counts, with a hyphen for the underscore:
        // "pt_BR,en" gives "pt-BR".
        SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, c.system);
        EXPECT_EQ(engine.GetFacilities().GetDevice().LanguageTag(), c.tag) << c.system;
    }
    sdl::Options options;
    options.languageOverride = "ar";
    // The hint still says "pt_BR,en" here, so "ar" can only come from the override. A second
    // Engine takes this backend's facilities, which leaves the fixture's engine as it was.
    sdl::SdlBackend other(options);
    Engine second;
    other.Install(second.GetFacilities());
    EXPECT_EQ(second.GetFacilities().GetDevice().LanguageTag(), "ar");
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, nullptr);
}

// Wheels send whole notches, touchpads fractions of one; "natural" scrolling flips them, and
// SDL's copies of touches are not a wheel. Several in one frame add up; the next frame starts
// from nothing.
TEST_F(InputTest, TheWheelCountsNotchesAwayFromThePlayer) {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    const auto wheel = [](float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.which = which;
        // The cast drops the fraction, 0.25 becoming 0, so the expected sum 0.25 + 0.5 = 0.75 can
        // only come from preciseY.
        e.wheel.y = static_cast<Sint32>(y);
        e.wheel.preciseY = y;
        e.wheel.direction = direction;
        Push(e);
    };
    // The events are held as functions so that they are pushed just before their own Poll, not
    // while the table is built. The touch case follows the flipped one, so its 0 also shows that
    // the -1 before it was not carried over.
    const struct {
        std::function<void()> events;
        float notches;
    } cases[] = {
        {[&] { wheel(1); }, 1},
        {[&] { wheel(-2); }, -2},
        {[&] { wheel(0.25f), wheel(0.5f); }, 0.75f},
        {[&] { wheel(1, SDL_MOUSEWHEEL_FLIPPED); }, -1},
        {[&] { wheel(3, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID); }, 0},
        {[] {}, 0},
    };
    for (const auto& c : cases) {
        c.events();
        ASSERT_TRUE(Poll());
        EXPECT_FLOAT_EQ(input().wheel, c.notches);
    }
}

} // namespace
} // namespace sdltest
