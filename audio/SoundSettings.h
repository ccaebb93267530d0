#pragma once
// The sound choices kept in the preference store: the main menu's toggle, which means both
// ("setting_audio_off", the global volume), and the settings screen's separate switches for
// the music and the sound effects. Both switched off is the toggle's "off", so the toggle's
// "on" brings both back.
#include <string>

class SoundSettings {
public:
    static inline const std::string AUDIO_OFF_KEY = "setting_audio_off";
    static inline const std::string MUSIC_OFF_KEY = "setting_music_off";
    static inline const std::string EFFECTS_OFF_KEY = "setting_sfx_off";

    // What the player hears of each, the toggle's "off" included.
    static bool MusicOn();
    static bool EffectsOn();
    // Stores both choices and applies them; `maxVolume` is the global volume of sound on.
    static void Set(bool music, bool effects, float maxVolume = 1);
    // Applies what is stored, as at start-up.
    static void Apply(float maxVolume = 1);
};
