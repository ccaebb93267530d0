#pragma once
// The real platform: a window drawn with SDL's renderer, sound on SDL2_mixer, the system's
// locale and browser, pictures through SDL_image, plus the resource and preference stores.
// A missing sound device falls back to the silent headless mixer with a warning. Usage:
//     SdlBackend backend(options); backend.Install(engine.GetFacilities());
//     FrameLoop(engine, backend).Run();
#include "platform/AudioDevice.h"
#include "platform/Backend.h"
#include "platform/sdl/FrameClock.h"
#include "platform/sdl/Options.h"
#include "platform/sdl/SdlLibrary.h"

#include <cstdint>
#include <filesystem>
#include <memory>

union SDL_Event; // the app includes this header and stays free of SDL's

namespace platform::headless {
class DeferredAudio;
}

namespace platform::sdl {

class SdlScreen;

class SdlBackend : public Backend {
public:
    // Opens the window (throws std::runtime_error when SDL cannot).
    explicit SdlBackend(Options options);
    ~SdlBackend() override;

    // Video, audio, device, images, and the stores the options name. Ads stay the app's. The
    // facilities own them from then on, once only; they must outlive this backend's use and
    // keep its window and sound, which it still drives (through the pointers it kept).
    void Install(Facilities& facilities) override;
    // Window close (or the system ending the app) answers false from then on. F11 toggles
    // full screen. While the app is in the background this waits, with sound paused, until
    // it comes back.
    bool PollEvents(Input& input) override;
    // Opens the sound device and creates a new player's store after the first picture.
    void FrameShown() override;
    // Once the screen has stood still a few frames, with no sound starting or stopping, sleeps
    // on the event queue until an event, the frame tasks' due time, or two seconds pass (0.3 s
    // while a frame task runs every frame).
    float WaitForNextFrame(int targetFps, double tasksDueIn) override;
    double RestSeconds(double tasksDueIn) override;
    bool SaveScreenshot(const std::filesystem::path& file) override;

    Vector2Int ScreenSize() const;
    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    // False before the first frame (the device opens after it), and when there was no sound
    // device and the silent stand-in plays instead.
    bool HasSoundDevice() const;
    // The window: this backend's until Install, the facilities' video from then on.
    SdlScreen& Screen() const { return *m_screen; }

private:
    void Handle(const SDL_Event& event, Input& input);
    bool IsPrimaryRelease(const SDL_Event& event) const;
    void EnterBackground(bool background);
    Vector2 ToPixels(float x, float y) const;
    bool SoundChanged();

    std::shared_ptr<SdlLibrary> m_library;
    Options m_options;
    std::unique_ptr<SdlScreen> m_window;        // until Install hands it to the facilities
    SdlScreen* m_screen;                        // the window, whoever owns it
    headless::DeferredAudio* m_sound = nullptr; // the facilities' audio, from Install on
    Facilities* m_facilities = nullptr;         // the ones installed into
    FrameClock m_clock;
    std::unique_ptr<SDL_Event> m_deferredRelease; // a release that came in its press's frame
    long m_soundChanges = 0;
    long m_framesShown = 0;
    bool m_quit = false;
    bool m_background = false;
    bool m_touching = false;   // the primary pointer is a finger
    std::int64_t m_finger = 0; // SDL_FingerID
};

} // namespace platform::sdl
