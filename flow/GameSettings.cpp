/*
 * Passes each choice straight to SaveManager and keeps no copy; the two switches are stored as 1
 * or 0, and any non-zero number reads as on.
 */
#include "flow/GameSettings.h"

#include "levels/SaveManager.h"

std::string GameSettings::Language() {
    const std::string stored = SaveManager::LoadString(LANGUAGE_KEY);
    // An empty stored name counts as no choice, so callers never get an empty language.
    return stored.empty() ? DEVICE_LANGUAGE : stored;
}

void GameSettings::SetLanguage(const std::string& language) {
    SaveManager::SaveString(LANGUAGE_KEY, language);
}

bool GameSettings::ReducedMotion() {
    return SaveManager::LoadInt(REDUCED_MOTION_KEY) != 0;
}

void GameSettings::SetReducedMotion(bool on) {
    SaveManager::SaveInt(REDUCED_MOTION_KEY, on ? 1 : 0);
}

bool GameSettings::ShowConnected() {
    return SaveManager::LoadInt(SHOW_CONNECTED_KEY) != 0;
}

void GameSettings::SetShowConnected(bool on) {
    SaveManager::SaveInt(SHOW_CONNECTED_KEY, on ? 1 : 0);
}
