#include "AudioFixture.h"

#include "platform/core/Log.h"

namespace audiotest {
namespace {

using Ctl = AudioController;

class AudioControllerTest : public AudioFixture {};

TEST_F(AudioControllerTest, ChannelIdsAndCapturedVolumes) {
    EXPECT_EQ((std::array{Ctl::UI_BUTTON, Ctl::POP, Ctl::BACKGROUND, Ctl::AMBIENT}),
              (std::array{0, 1, 2, 3}));
    // The scene volumes at creation are the 100 % level of every later scaling.
    EXPECT_EQ(controller->InitVolumes(),
              std::vector<float>(SCENE_VOLUMES.begin(), SCENE_VOLUMES.end()));
}

TEST_F(AudioControllerTest, GlobalVolumeScalesCapturedVolumesAndOverridesDirectSettings) {
    Ctl::SetSourceVolume(Ctl::AMBIENT, 0); // not scaled by the global volume
    EXPECT_FLOAT_EQ(VolumeOf(Ctl::AMBIENT), 0);
    Ctl::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(Ctl::Volume(), 0.5f);
    // The ambient channel, set to 0 directly above, is also back at its scaled volume: 0.4 times
    // 0.5 is 0.2.
    for (int id = 0; id < 4; ++id)
        EXPECT_FLOAT_EQ(VolumeOf(id), SCENE_VOLUMES[id] * 0.5f) << "channel " << id;
    // Scaling starts from the captured volumes each time, so going to half and back to 1 loses
    // nothing.
    Ctl::SetVolume(1);
    EXPECT_FLOAT_EQ(VolumeOf(Ctl::AMBIENT), SCENE_VOLUMES[Ctl::AMBIENT]);
}

TEST_F(AudioControllerTest, PlaySfxRestartsTheChannelAndSetSourceClipReplacesIt) {
    Ctl::PlaySFX(Ctl::UI_BUTTON);
    Ctl::PlaySFX(Ctl::UI_BUTTON);
    Ctl::SetSourceClip(Ctl::POP, "Audio/click");
    Ctl::PlaySFX(Ctl::POP);
    const auto& events = headless::Audio(engine).Events();
    // Each PlaySFX call leaves one event, even when the channel was already started. The third
    // names the click clip although the channel was created with the pop clip, which shows that
    // the replacement took effect.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_NE(events[0].find("Audio/click"), std::string::npos);
    EXPECT_EQ(events[0], events[1]);
    EXPECT_NE(events[2].find("Audio/click"), std::string::npos);
    EXPECT_TRUE(Playing(Ctl::POP));
}

TEST_F(AudioControllerTest, FadeOutRunsOnRealTimeWhilePausedThenStops) {
    LogCapture log;
    Ctl::StartBackgroundSource(); // playing at its scene volume to begin with
    headless::StepSeconds(engine, 1);
    // Game time stands still from here on, so the fade can only advance on real time.
    engine.GetTime().SetTimeScale(0);

    Ctl::StopBackgroundSource();
    // Half of a fade of about 0.8 seconds: 0.6 has come down to 0.3. The further 0.45 seconds
    // reach 0.85, just past the end, where the channel must be stopped as well as silent.
    headless::StepSeconds(engine, 0.4f);
    EXPECT_NEAR(VolumeOf(Ctl::BACKGROUND), 0.3f, 0.02f); // a straight line from 0.6 to 0
    EXPECT_TRUE(Playing(Ctl::BACKGROUND));
    headless::StepSeconds(engine, 0.45f);
    EXPECT_FLOAT_EQ(VolumeOf(Ctl::BACKGROUND), 0);
    EXPECT_FALSE(Playing(Ctl::BACKGROUND));
    EXPECT_FALSE(log.Contains("info: Stop")); // only the ambient operations write the log

    Ctl::StartAmbientSource();
    Ctl::StopAmbientSource();
    EXPECT_TRUE(log.Contains("info: Start"));
    EXPECT_TRUE(log.Contains("info: Stop"));
}

TEST_F(AudioControllerTest, FadeOutOfASilentChannelStaysSilentThenStops) {
    // Played directly on the channel, so no fade-in is running when the fade-out begins.
    channels[Ctl::AMBIENT]->Play();
    Ctl::SetSourceVolume(Ctl::AMBIENT, 0);
    Ctl::StopAmbientSource();
    // Silence alone does not end the fade early: the channel still plays at 0.75 seconds and has
    // stopped by 0.85.
    headless::StepSeconds(engine, 0.75f);
    EXPECT_FLOAT_EQ(VolumeOf(Ctl::AMBIENT), 0);
    EXPECT_TRUE(Playing(Ctl::AMBIENT));
    headless::StepSeconds(engine, 0.1f);
    EXPECT_FALSE(Playing(Ctl::AMBIENT));
}

TEST_F(AudioControllerTest, FadeInRisesToCapturedVolumeUnderTheGlobalVolume) {
    Ctl::SetVolume(0.5f);
    // The fade-in rises from the channel's current volume, so it is set to 0 to give a known
    // start.
    Ctl::SetSourceVolume(Ctl::AMBIENT, 0);
    engine.GetTime().SetTimeScale(0);
    Ctl::StartAmbientSource();
    EXPECT_TRUE(Playing(Ctl::AMBIENT));
    EXPECT_TRUE(controller->IsStarting(Ctl::AMBIENT));
    headless::StepSeconds(engine, 0.4f);
    // The target is 0.4 times the global 0.5, which is 0.2, so halfway through the volume is near
    // 0.1.
    EXPECT_NEAR(VolumeOf(Ctl::AMBIENT), 0.1f, 0.01f);
    headless::StepSeconds(engine, 0.45f);
    EXPECT_FLOAT_EQ(VolumeOf(Ctl::AMBIENT), SCENE_VOLUMES[Ctl::AMBIENT] * 0.5f);
    EXPECT_FALSE(controller->IsStarting(Ctl::AMBIENT));
}

// The target is the captured volume times 0, yet the channel must be playing, so that turning the
// sound on later makes it heard.
TEST_F(AudioControllerTest, FadeInWhileSoundIsOffStaysSilent) {
    Ctl::SetVolume(0);
    Ctl::StartBackgroundSource();
    headless::StepSeconds(engine, 1);
    EXPECT_TRUE(Playing(Ctl::BACKGROUND));
    EXPECT_FLOAT_EQ(VolumeOf(Ctl::BACKGROUND), 0);
}

// Whatever frame of a fade-out the fade-in starts in, the channel ends up playing at its
// full volume: the fade-in wins.
TEST_F(AudioControllerTest, FadeInStartedDuringAFadeOutKeepsTheChannelPlaying) {
    Ctl::SetVolume(1);
    // At 60 frames a second a fade of 0.8 seconds ends near frame 48, so the range covers starts
    // shortly before, at and after the moment the fade-out stops the channel.
    for (int frames = 40; frames <= 52; ++frames) {
        channels[Ctl::AMBIENT]->Play();
        Ctl::StopAmbientSource();
        headless::StepFrames(engine, frames);
        Ctl::StartAmbientSource();
        headless::StepSeconds(engine, 1);
        EXPECT_TRUE(Playing(Ctl::AMBIENT)) << "fade-in after " << frames << " frames";
        EXPECT_FLOAT_EQ(VolumeOf(Ctl::AMBIENT), SCENE_VOLUMES[Ctl::AMBIENT]) << frames;
        // A fade left running would spill into the next round, so the loop gives up here instead
        // of reporting misleading failures.
        ASSERT_EQ(controller->RunningTaskCount(), 0);
    }
}

// The starting mark must go when deactivation ends the fade-in; if it stayed set, the controller
// would still count as starting and the later fade-out could give way to it.
TEST_F(AudioControllerTest, AFadeInCutShortDoesNotBlockLaterFadeOuts) {
    Ctl::StartAmbientSource();
    controller->Owner().SetActive(false); // ends the controller's fades
    controller->Owner().SetActive(true);
    EXPECT_FALSE(controller->IsStarting(Ctl::AMBIENT));
    Ctl::StopAmbientSource();
    headless::StepSeconds(engine, 1);
    EXPECT_FALSE(Playing(Ctl::AMBIENT));
}

// The water loop: it fades out at the end of the water, and when it runs again (play resumed
// mid-sequence) it is heard at full volume and the old fade does not stop it.
TEST_F(AudioControllerTest, APlayOvertakesAFadeOutAndIsHeardAtFullVolume) {
    Ctl::SetVolume(1);
    Ctl::PlaySFX(Ctl::POP);
    Ctl::StopSFX(Ctl::POP);
    headless::StepSeconds(engine, 1);
    EXPECT_FALSE(Playing(Ctl::POP));
    EXPECT_FLOAT_EQ(VolumeOf(Ctl::POP), 0);

    Ctl::PlaySFX(Ctl::POP);
    Ctl::StopSFX(Ctl::POP);
    headless::StepSeconds(engine, 0.4f);
    Ctl::PlaySFX(Ctl::POP);
    headless::StepSeconds(engine, 1);
    EXPECT_TRUE(Playing(Ctl::POP));
    EXPECT_FLOAT_EQ(VolumeOf(Ctl::POP), SCENE_VOLUMES[Ctl::POP]);
    EXPECT_EQ(Ctl::TakeStartedSounds(), (std::vector<std::string>{"pop", "pop", "pop"}));
    EXPECT_TRUE(Ctl::TakeStartedSounds().empty());
}

// Nobody may ever ask for the sounds started (a game played, not scripted): the list keeps the
// latest only.
TEST_F(AudioControllerTest, TheSoundsStartedKeepTheLatestOnly) {
    Ctl::PlaySFX(Ctl::UI_BUTTON);
    for (std::size_t i = 0; i < Ctl::STARTED_KEPT; ++i)
        Ctl::PlaySFX(Ctl::POP);
    const auto started = Ctl::TakeStartedSounds();
    ASSERT_EQ(started.size(), Ctl::STARTED_KEPT);
    EXPECT_EQ(started.front(), "pop") << "the oldest went first";
}

} // namespace
} // namespace audiotest
