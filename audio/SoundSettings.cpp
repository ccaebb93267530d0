/*
 * Keeps the sound choices as three "off" flags, 0 meaning on, and turns them into a global volume
 * and two mutes.
 */
#include "audio/SoundSettings.h"

#include "audio/AudioController.h"
#include "levels/SaveManager.h"

namespace {
bool Flag(const std::string& key) {
    return SaveManager::LoadInt(key) != 0;
}
} // namespace

bool SoundSettings::MusicOn() {
    return !Flag(AUDIO_OFF_KEY) && !Flag(MUSIC_OFF_KEY);
}

bool SoundSettings::EffectsOn() {
    return !Flag(AUDIO_OFF_KEY) && !Flag(EFFECTS_OFF_KEY);
}

void SoundSettings::Set(bool music, bool effects, float maxVolume) {
    // Silence is stored in the first flag alone: both off gives 1, 0, 0, while music off alone
    // gives 0, 1, 0.
    const bool silent = !music && !effects;
    SaveManager::SaveInt(AUDIO_OFF_KEY, silent ? 1 : 0);
    SaveManager::SaveInt(MUSIC_OFF_KEY, silent || music ? 0 : 1);
    SaveManager::SaveInt(EFFECTS_OFF_KEY, silent || effects ? 0 : 1);
    Apply(maxVolume);
}

void SoundSettings::Apply(float maxVolume) {
    const bool silent = Flag(AUDIO_OFF_KEY);
    AudioController::SetVolume(silent ? 0.0f : maxVolume);
    // Under silence the zero global volume does the work, so neither mute is set.
    AudioController::SetMusicOn(silent || !Flag(MUSIC_OFF_KEY));
    AudioController::SetEffectsOn(silent || !Flag(EFFECTS_OFF_KEY));
}
