#include "platform/sdl/SdlBackend.h"

#include "platform/DrawList.h"
#include "platform/Input.h"
#include "platform/Video.h"
#include "platform/core/Facilities.h"
#include "platform/core/Log.h"
#include "platform/desktop/CodeArrival.h"
#include "platform/headless/DeferredAudio.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlImageCodec.h"
#include "platform/sdl/SdlScreen.h"
#include "platform/storage/Stores.h"

#include <algorithm>
#include <stdexcept>

namespace platform::sdl {
namespace {

// A screen that has stood still this many frames (a sixth of a second) sleeps until the
// player does something or a frame task is due.
constexpr long IDLE_AFTER_FRAMES = 10;
// The longest sleep all the same: anything that changes the picture after standing still
// without a frame task (none is known) is then late by this much at most.
constexpr double IDLE_WAKE_SECONDS = 2.0;
// A frame task that runs every frame yet changes nothing on screen (one counting a clock that
// stands still while the game is paused, or a delay before an animation) is woken this often:
// just under the longest frame the clock counts whole, so what it counts keeps pace.
constexpr double TASK_WAKE_SECONDS = 0.3;

// The game's names of keys (platform/Input.h): SDL's, except that the phone's system back key
// is our back key, both Enter keys are "Enter" and Tab with Shift held is "Shift+Tab".
std::string KeyName(SDL_Keycode key, Uint16 modifiers) {
    switch (key) {
    case SDLK_AC_BACK:
        return "Escape";
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return "Enter";
    case SDLK_TAB:
        return (modifiers & KMOD_SHIFT) != 0 ? "Shift+Tab" : "Tab";
    default:
        return SDL_GetKeyName(key);
    }
}

// The browser's page brings the sound clips after the first frame, in a package of their own
// (scripts/web/site.sh): their folder is empty or absent until the whole package is in place.
bool ClipsArrived(const std::filesystem::path& content) {
    std::error_code error;
    return !std::filesystem::is_empty(content / "Audio", error) && !error;
}

} // namespace

SdlBackend::SdlBackend(Options options)
    : m_library(SdlLibrary::Acquire()), m_options(std::move(options)),
      m_window(std::make_unique<SdlScreen>(m_options)), m_screen(m_window.get()) {}

SdlBackend::~SdlBackend() = default;

void SdlBackend::Install(Facilities& facilities) {
    if (!m_window)
        throw std::logic_error("The window is already the video of another engine");
    facilities.SetVideo(std::move(m_window));
    auto sound = std::make_unique<headless::DeferredAudio>(
        [content = m_options.content] { return OpenAudio(content); });
    m_sound = sound.get();
    facilities.SetAudio(std::move(sound));
    facilities.SetDevice(std::make_unique<SdlDevice>(m_options.languageOverride));
    facilities.SetImages(std::make_unique<SdlImageCodec>());
    // A new player's store is created once the first picture is up (FrameShown).
    InstallStores(facilities, m_options.content, m_options.dataDir,
                  PreferenceStore::Creation::Deferred);
    m_facilities = &facilities;
    m_clock.Restart();
}

Vector2 SdlBackend::ToPixels(float x, float y) const {
    return Vector2(x, y) * Screen().PixelsPerPoint();
}

void SdlBackend::EnterBackground(bool background) {
    if (background == m_background)
        return;
    m_background = background;
    if (m_sound)
        m_sound->PauseAll(background);
    if (!background)
        m_clock.Restart(); // the time away is not one long frame
}

void SdlBackend::Handle(const SDL_Event& e, Input& input) {
    switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        m_quit = true;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        EnterBackground(true);
        break;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        EnterBackground(false);
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_LEAVE)
            input.pointerHovers = false;
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_RESTORED)
            Screen().Invalidate();
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        Screen().ContextLost();
        break;
    case SDL_KEYDOWN: {
        if (e.key.repeat)
            break;
        const SDL_Keycode key = e.key.keysym.sym;
        if (key == SDLK_F11)
            SetFullscreen(!IsFullscreen());
        const std::string name = KeyName(key, e.key.keysym.mod);
        if (!name.empty())
            input.keysDown.insert(name);
        break;
    }
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID && !m_touching) {
            input.pointerPosition =
                ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            input.pointerHovers = true;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Touches arrive as fingers below; SDL's mouse copies of them would count twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || m_touching)
            break;
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        input.pointerPosition =
            ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        (down ? input.pointerPressed : input.pointerReleased) = true;
        input.pointerHeld = down;
        break;
    }
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID)
            break;
        // Touchpads send fractions of a notch; a "natural" scrolling setting flips the sign.
        const float notches = e.wheel.preciseY;
        input.wheel += e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches;
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const bool primary = m_touching && e.tfinger.fingerId == m_finger;
        if (e.type == SDL_FINGERDOWN && !m_touching && !input.pointerHeld) {
            m_touching = true;
            input.pointerHovers = false; // a finger leaves nothing under it when it lifts
            m_finger = e.tfinger.fingerId;
        } else if (!primary) {
            break; // a second finger: only the first one points
        }
        const Vector2Int size = Screen().ScreenSize();
        input.pointerPosition = {e.tfinger.x * size.x, e.tfinger.y * size.y};
        if (e.type == SDL_FINGERDOWN) {
            input.pointerPressed = input.pointerHeld = true;
        } else if (e.type == SDL_FINGERUP) {
            input.pointerReleased = true;
            input.pointerHeld = false;
            m_touching = false;
        }
        break;
    }
    default:
        break;
    }
}

bool SdlBackend::IsPrimaryRelease(const SDL_Event& e) const {
    if (e.type == SDL_MOUSEBUTTONUP)
        return e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
               !m_touching;
    return e.type == SDL_FINGERUP && m_touching && e.tfinger.fingerId == m_finger;
}

bool SdlBackend::PollEvents(Input& input) {
    if (m_deferredRelease) {
        Handle(*m_deferredRelease, input);
        m_deferredRelease.reset();
    }
    SDL_Event e;
    while (!m_quit && SDL_PollEvent(&e)) {
        // A quick tap can press and release within one frame; the game would then never see
        // the pointer held. The release, and whatever follows it, waits for the next frame.
        if (input.pointerPressed && IsPrimaryRelease(e)) {
            m_deferredRelease = std::make_unique<SDL_Event>(e);
            break;
        }
        Handle(e, input);
    }
    // In the background the system may take the drawing context away at any moment: draw
    // nothing and sleep on the event queue until the app comes back.
    while (m_background && !m_quit && SDL_WaitEvent(&e))
        Handle(e, input);
    return !m_quit;
}

void SdlBackend::FrameShown() {
    // Once the first picture is up nothing waits for the sound device or the new store, which
    // open with the second frame: a browser shows a frame only when the task that drew it has
    // ended, so opening the sound with the first (a quarter of a second on a phone, the clips
    // decoded) held the first picture back. The device waits for the clips too (the browser
    // brings them after the first frame): opened before them, it would find each missing for
    // good. Until then the loops play silently and carry on when it opens.
    // In the browser the code of both comes with the rest of the game's code, a few seconds
    // after the first frame on a slow line: they wait for it (a new player's writes in memory)
    // rather than stop the game while it is fetched at once.
    if (++m_framesShown < 2 || !desktop::AllCodeArrived())
        return;
    if (m_sound && !m_sound->IsOpen() && ClipsArrived(m_options.content))
        m_sound->Open();
    if (m_facilities && m_facilities->HasPreferences())
        m_facilities->GetPreferences().OpenDeferred();
}

float SdlBackend::WaitForNextFrame(int targetFps, double tasksDueIn) {
    const double rest = RestSeconds(tasksDueIn);
    return rest > 0 ? m_clock.WaitForEvent(rest) : m_clock.WaitForNextFrame(targetFps);
}

double SdlBackend::RestSeconds(double tasksDueIn) {
    const bool soundChanged = SoundChanged();
    // A release held back for the next frame is input already here: no resting on it.
    if (soundChanged || m_deferredRelease || Screen().UnchangedFrames() < IDLE_AFTER_FRAMES)
        return 0;
    return tasksDueIn > 0 ? std::min(tasksDueIn, IDLE_WAKE_SECONDS) : TASK_WAKE_SECONDS;
}

bool SdlBackend::SoundChanged() {
    // A fade changes nothing on screen, yet stepping it a few times a second would be heard.
    const auto* mixer = m_sound ? dynamic_cast<const SdlAudio*>(m_sound->Device()) : nullptr;
    const long changes = mixer ? mixer->Changes() : 0;
    const bool changed = changes != m_soundChanges;
    m_soundChanges = changes;
    return changed;
}

bool SdlBackend::SaveScreenshot(const std::filesystem::path& file) {
    return Screen().SaveScreenshot(file);
}

Vector2Int SdlBackend::ScreenSize() const {
    return Screen().ScreenSize();
}

bool SdlBackend::IsFullscreen() const {
    return Screen().IsFullscreen();
}

void SdlBackend::SetFullscreen(bool fullscreen) {
    Screen().SetFullscreen(fullscreen);
}

bool SdlBackend::HasSoundDevice() const {
    return m_sound && dynamic_cast<const SdlAudio*>(m_sound->Device()) != nullptr;
}

} // namespace platform::sdl
