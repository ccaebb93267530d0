/*
 * Tests sound at three levels: real playback through the engine's audio on SDL's dummy driver, the
 * fallback when no device can be opened, and the deferred audio that keeps voices until its device
 * opens. Voices are plain integer ids throughout: a test opens one, plays a clip on it by name and
 * asks whether it still sounds. The fixture's tests wait in real time for clips to run out, while
 * the last two build their audio directly, without an engine.
 */
#include "SdlFixture.h"

#include "platform/AudioDevice.h"
#include "platform/core/Log.h"
#include "platform/headless/DeferredAudio.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace sdltest {
namespace {

class AudioTest : public SdlFixture {
protected:
    AudioTest() { // the sound device opens with the second frame
        Frame();
        Frame();
    }
    AudioDevice& audio() { return engine.GetFacilities().GetAudio(); }

    // Waits (at most two seconds) until the voice has stopped by itself.
    bool EndsWithin2s(int voice) {
        // Up to 200 polls of 10 ms, leaving early once the voice is silent; a looped voice would
        // use up the whole wait and give false.
        for (int i = 0; i < 200 && audio().IsPlaying(voice); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return !audio().IsPlaying(voice);
    }
};

TEST_F(AudioTest, VoicesPlayStopAndLoopOnTheDummyDevice) {
    ASSERT_TRUE(backend->HasSoundDevice());
    const int once = audio().OpenVoice();
    const int looped = audio().OpenVoice();
    EXPECT_NE(once, looped);
    audio().Play(once, "Audio/click", false, 0.5f); // 45 ms
    audio().Play(looped, "Audio/click", true, 1.0f);
    EXPECT_TRUE(audio().IsPlaying(once));
    EXPECT_TRUE(EndsWithin2s(once));
    EXPECT_TRUE(audio().IsPlaying(looped)) << "a looped clip ended";
    audio().Stop(looped);
    EXPECT_FALSE(audio().IsPlaying(looped));
}

TEST_F(AudioTest, PausedVoicesHoldTheirPlaceAndResume) {
    const int voice = audio().OpenVoice();
    audio().PauseAll(true);
    audio().Play(voice, "Audio/pop", false, 1); // 180 ms, started while paused
    // More than twice the clip's 180 ms, so a voice that ran on despite the pause would have ended
    // by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_TRUE(audio().IsPlaying(voice));
    // The voice id is passed to SDL_mixer as a channel number, so this check relies on the two
    // being the same.
    EXPECT_TRUE(Mix_Paused(voice));
    audio().PauseAll(false);
    EXPECT_TRUE(EndsWithin2s(voice));
}

TEST_F(AudioTest, AMissingClipWarnsOnceAndPlaysNothing) {
    const int voice = audio().OpenVoice();
    LogCapture log;
    audio().Play(voice, "Audio/nothing", false, 1);
    audio().Play(voice, "Audio/nothing", false, 1);
    EXPECT_FALSE(audio().IsPlaying(voice));
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"warning: No sound clip Audio/nothing"});
}

TEST_F(AudioTest, ClosedVoicesAreReusedAndIgnoreCalls) {
    const int first = audio().OpenVoice();
    // Looped, so it cannot fall silent by running out: only the close explains the check below.
    audio().Play(first, "Audio/music", true, 1);
    audio().CloseVoice(first);
    EXPECT_FALSE(audio().IsPlaying(first));
    audio().Play(first, "Audio/music", true, 1); // closed: nothing happens
    EXPECT_FALSE(audio().IsPlaying(first));
    EXPECT_EQ(audio().OpenVoice(), first);
}

TEST(AudioFallback, NoSoundDeviceMeansTheSilentMixerAndAWarning) {
    UseOffscreenDrivers();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    auto audio = sdl::OpenAudio(SAGUARO_CONTENT_DIR);
    // Put back before the first check, because a failed ASSERT leaves the test at once and later
    // tests would inherit the unusable driver.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_NE(dynamic_cast<headless::HeadlessAudio*>(audio.get()), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].rfind("warning: No sound device (", 0), 0u) << log.Lines()[0];
    // The stand-in still answers like a mixer, so the game carries on.
    const int voice = audio->OpenVoice();
    audio->Play(voice, "Audio/click", false, 1);
    EXPECT_TRUE(audio->IsPlaying(voice));
}

TEST(DeferredAudio, LoopsBegunBeforeTheDeviceOpensCarryOnThereAndShortClipsDoNot) {
    auto owned = std::make_unique<headless::HeadlessAudio>();
    const headless::HeadlessAudio* device = owned.get(); // the deferred audio owns it once open
    int opened = 0;
    headless::DeferredAudio audio([&] {
        ++opened;
        // Moving leaves the owner empty, so a second call would hand over a null device.
        return std::move(owned);
    });
    const int music = audio.OpenVoice();
    const int click = audio.OpenVoice();
    const int closed = audio.OpenVoice();
    audio.Play(music, "Audio/music", true, 0.25f);
    audio.Play(click, "Audio/click", false, 1);
    // A loop like the music, so its absence after opening comes from being closed and not from
    // being a short clip.
    audio.Play(closed, "Audio/wind", true, 1);
    audio.CloseVoice(closed);
    audio.PauseAll(true);
    EXPECT_TRUE(audio.IsPlaying(music)) << "before the device opens, voices play silently";
    EXPECT_EQ(opened, 0);

    audio.Open();
    audio.Open();
    EXPECT_EQ(opened, 1);
    // The whole list is compared, so a click or wind started on the device would fail here too.
    EXPECT_EQ(device->Events(), std::vector<std::string>{"play 0 Audio/music"});
    EXPECT_FLOAT_EQ(device->GetVoice(0).volume, 0.25f);
    EXPECT_TRUE(audio.IsPlaying(music));
    EXPECT_FALSE(audio.IsPlaying(click));
    EXPECT_FALSE(audio.IsPlaying(closed));
    // The ids the game holds stay valid, and the closed one is handed out again.
    audio.Stop(music);
    EXPECT_FALSE(device->GetVoice(0).playing);
    EXPECT_EQ(audio.OpenVoice(), closed);
}

} // namespace
} // namespace sdltest
