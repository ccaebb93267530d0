/*
 * Runs the sound toggle, the separate music and effects switches and the button click sound on a
 * headless engine, and reads results back from channel volumes, the shown icon and the
 * preferences. MakeToggle builds the button and steps one frame, so a test starts with the stored
 * choice already applied. The toggle and SoundSettings act on the same state, which is why a
 * change made through one is checked through the other. The restart test builds two fixtures in
 * turn over one data folder.
 */
#include "AudioFixture.h"

#include "audio/AudioToggle.h"
#include "audio/SoundSettings.h"
#include "audio/UIButtonSFX.h"
#include "levels/SaveManager.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace audiotest {
namespace {

class AudioToggleTest : public AudioFixture {
public:
    explicit AudioToggleTest(fs::path dir = MakeTempDir()) : AudioFixture(std::move(dir)) {}

    // The sprites and maximum volume are set before the frame step, because that step makes the
    // toggle use them. With the default of 0.8 a channel ends at 0.8 times its scene volume.
    AudioToggle& MakeToggle(float maxVolume = 0.8f) {
        SceneObject& button = engine.GetScene().CreateObject("SoundButton");
        icon = &engine.GetScene().CreateObject("Icon", &button).AddComponent<Image>();
        auto& toggle = button.AddComponent<AudioToggle>();
        toggle.m_spriteOn = on;
        toggle.m_spriteOff = off;
        toggle.m_maxVolume = maxVolume;
        headless::StepFrames(engine, 1); // the toggle applies the stored choice when it first runs
        return toggle;
    }
    // Tells only whether the key exists, so a stored 0 counts as a stored choice.
    bool Stored() const {
        return engine.GetFacilities().GetPreferences().HasKey(AudioToggle::m_saveKey);
    }

    static Sprite Named(const std::string& path) {
        auto asset = std::make_shared<SpriteAsset>();
        asset->path = path;
        return asset;
    }
    Sprite on = Named("Sprites/icon_sound_on");
    Sprite off = Named("Sprites/icon_sound_off");
    Image* icon = nullptr;
};

TEST_F(AudioToggleTest, FreshInstallStartsWithSoundOnAndStoresTheChoice) {
    EXPECT_EQ(AudioToggle::m_saveKey, "setting_audio_off");
    // The key has to be absent here, or finding it after MakeToggle would not show that the first
    // run wrote it.
    ASSERT_FALSE(Stored());
    MakeToggle();
    EXPECT_EQ(icon->sprite, on);
    EXPECT_FLOAT_EQ(AudioController::Volume(), 0.8f);
    for (int id = 0; id < 4; ++id)
        EXPECT_FLOAT_EQ(VolumeOf(id), SCENE_VOLUMES[id] * 0.8f);
    EXPECT_TRUE(Stored());
    // The key holds the off state: 0 is sound on, and one Toggle() turns it into 1.
    EXPECT_EQ(SaveManager::LoadInt(AudioToggle::m_saveKey), 0);
}

TEST_F(AudioToggleTest, ToggleSilencesEverythingAndBackRestoresEachChannel) {
    AudioToggle& toggle = MakeToggle();
    toggle.Toggle();
    EXPECT_EQ(icon->sprite, off);
    EXPECT_EQ(SaveManager::LoadInt(AudioToggle::m_saveKey), 1);
    for (int id = 0; id < 4; ++id)
        EXPECT_FLOAT_EQ(VolumeOf(id), 0);
    toggle.Toggle();
    EXPECT_EQ(icon->sprite, on);
    EXPECT_EQ(SaveManager::LoadInt(AudioToggle::m_saveKey), 0);
    // Each channel returns to its own scene volume times 0.8, not to one common level.
    for (int id = 0; id < 4; ++id)
        EXPECT_FLOAT_EQ(VolumeOf(id), SCENE_VOLUMES[id] * 0.8f);
}

// The settings' two switches under the toggle: each silences its own channels, and the toggle
// that means both brings both back.
TEST_F(AudioToggleTest, MusicAndEffectsSwitchApartAndTheToggleMeansBoth) {
    // A maximum of 1 leaves the scene volumes unscaled, so they can be compared directly.
    AudioToggle& toggle = MakeToggle(1.0f);
    SoundSettings::Set(false, true);
    EXPECT_FLOAT_EQ(VolumeOf(AudioController::BACKGROUND), 0);
    EXPECT_FLOAT_EQ(VolumeOf(AudioController::POP), SCENE_VOLUMES[AudioController::POP]);
    // One kind still sounding is enough for the toggle to count as on.
    EXPECT_TRUE(toggle.IsOn());
    AudioController::PlaySFX(AudioController::POP);
    EXPECT_TRUE(Playing(AudioController::POP));

    SoundSettings::Set(true, false);
    EXPECT_FLOAT_EQ(VolumeOf(AudioController::BACKGROUND),
                    SCENE_VOLUMES[AudioController::BACKGROUND]);
    // Stopped first, so that a sound already running cannot be mistaken for one started by
    // PlaySFX.
    channels[AudioController::UI_BUTTON]->Stop();
    AudioController::PlaySFX(AudioController::UI_BUTTON);
    EXPECT_FALSE(Playing(AudioController::UI_BUTTON));
    EXPECT_FLOAT_EQ(VolumeOf(AudioController::AMBIENT), 0);

    // Both off is the toggle's off; its on brings both back.
    SoundSettings::Set(false, false);
    EXPECT_FALSE(toggle.IsOn());
    toggle.Toggle();
    EXPECT_TRUE(SoundSettings::MusicOn());
    EXPECT_TRUE(SoundSettings::EffectsOn());
    for (int id : {AudioController::UI_BUTTON, AudioController::POP, AudioController::BACKGROUND})
        EXPECT_FLOAT_EQ(VolumeOf(id), SCENE_VOLUMES[id]) << id;
}

// The next run reads the choice back from the same data folder.
class AudioTogglePersistenceTest : public ::testing::Test {};

TEST_F(AudioTogglePersistenceTest, SoundOffSurvivesARestart) {
    const fs::path dir = MakeTempDir();
    // Deriving from the fixture lets one test build it twice. TestBody is pure virtual in
    // GoogleTest, so it needs an empty override before Run can be created.
    struct Run : AudioToggleTest {
        explicit Run(fs::path d) : AudioToggleTest(std::move(d)) {}
        void TestBody() override {}
        ~Run() override { data.clear(); } // keep the folder for the next run
    };
    {
        // The block destroys the first engine before the second one opens the same folder.
        Run first(dir);
        first.MakeToggle().Toggle();
    }
    {
        Run second(dir);
        second.MakeToggle();
        EXPECT_EQ(second.icon->sprite, second.off);
        for (int id = 0; id < 4; ++id)
            EXPECT_FLOAT_EQ(second.VolumeOf(id), 0);
    }
    // With an error code the removal does not throw, so a failed cleanup cannot fail the test.
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}

TEST_F(AudioToggleTest, ButtonSfxPlaysTheClickOnEveryClick) {
    SceneObject& object = engine.GetScene().CreateObject("Play");
    auto& button = object.AddComponent<Button>();
    object.AddComponent<UIButtonSFX>();
    button.Click();
    button.Click();
    EXPECT_EQ(headless::Audio(engine).Events().size(), 2u);
    EXPECT_NE(headless::Audio(engine).Events()[0].find("Audio/click"), std::string::npos);
}

// A menu's buttons are hidden and shown at every visit; each showing enables the component.
TEST_F(AudioToggleTest, ButtonSfxClicksOncePerTapHoweverOftenTheButtonIsShown) {
    SceneObject& menu = engine.GetScene().CreateObject("Menu");
    SceneObject& object = engine.GetScene().CreateObject("Play", &menu);
    auto& button = object.AddComponent<Button>();
    auto& sfx = object.AddComponent<UIButtonSFX>();
    // If listeners piled up with each showing, the single click below would log dozens of events
    // instead of one.
    for (int visit = 0; visit < 50; ++visit) {
        menu.SetActive(false);
        menu.SetActive(true);
    }
    sfx.SetEnabled(false); // a disabled component's listener goes as well
    sfx.SetEnabled(true);
    button.Click();
    EXPECT_EQ(headless::Audio(engine).Events().size(), 1u);
}

} // namespace
} // namespace audiotest
