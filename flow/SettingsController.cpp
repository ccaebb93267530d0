/*
 * Carries each choice between the stored settings, the components it affects and the labels. A
 * toggle writes the setting, reads it back for the motion or board component, and redraws through
 * ShowState, so the labels show what is stored and not a copy kept here. Start hands the stored
 * language, motion and assist choices out once. ResetProgress works on the save keys alone and
 * then raises its event.
 */
#include "flow/SettingsController.h"

#include "audio/SoundSettings.h"
#include "flow/GameSettings.h"
#include "flow/LanguageChoice.h"
#include "levels/GameStats.h"
#include "levels/SaveManager.h"
#include "localization/LanguageManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

#include <algorithm>

using namespace platform;

namespace {

void Show(const Ref<Text>& label, bool on) {
    if (Text* text = label.Get())
        text->text = Localization::LanguageManager::Get(on ? "setting_on" : "setting_off");
}

} // namespace

void SettingsController::Start() {
    const LanguageChoice::Option& language = LanguageChoice::Find(GameSettings::Language());
    // An empty endonym marks the choice that follows the device; nothing is applied for it here.
    if (!language.endonym.empty())
        LanguageChoice::Apply(Owner().GetScene(), language);
    if (m_motion)
        m_motion->Apply(GameSettings::ReducedMotion());
    if (m_board)
        m_board->SetShowConnected(GameSettings::ShowConnected());
    ShowState();
}

void SettingsController::ShowState() {
    Show(m_musicState, SoundSettings::MusicOn());
    Show(m_effectsState, SoundSettings::EffectsOn());
    Show(m_motionState, GameSettings::ReducedMotion());
    Show(m_connectedState, GameSettings::ShowConnected());
    if (Text* text = m_languageState.Get()) {
        const LanguageChoice::Option& language = LanguageChoice::Find(GameSettings::Language());
        // Each language is named in itself, in a face that draws it.
        text->text = language.endonym.empty()
                         ? Localization::LanguageManager::Get("setting_language_device")
                         : language.endonym;
        text->font = language.endonym.empty() ? Localization::LanguageManager::GetFont()
                                              : LanguageChoice::FontFor(language);
        // Has to follow the font assignment, which replaces the whole value including this flag.
        text->font.bold = true;
    }
}

void SettingsController::ToggleMusic() {
    // Set takes both choices at once, so the effects choice is passed back unchanged.
    SoundSettings::Set(!SoundSettings::MusicOn(), SoundSettings::EffectsOn());
    ShowState();
}

void SettingsController::ToggleEffects() {
    SoundSettings::Set(SoundSettings::MusicOn(), !SoundSettings::EffectsOn());
    ShowState();
}

void SettingsController::NextLanguage() {
    const auto& options = LanguageChoice::Options();
    // The search below relies on Find returning an option whose name is in the list, because
    // std::next needs a position before the end.
    const std::string current = LanguageChoice::Find(GameSettings::Language()).name;
    const auto at = std::find_if(options.begin(), options.end(),
                                 [&current](const auto& o) { return o.name == current; });
    // Wraps round: with three options, index 2 is followed by index 0.
    const auto& next = std::next(at) == options.end() ? options.front() : *std::next(at);
    GameSettings::SetLanguage(next.name);
    LanguageChoice::Apply(Owner().GetScene(), next);
    ShowState();
}

void SettingsController::ToggleReducedMotion() {
    GameSettings::SetReducedMotion(!GameSettings::ReducedMotion());
    if (m_motion)
        m_motion->Apply(GameSettings::ReducedMotion());
    ShowState();
}

void SettingsController::ToggleShowConnected() {
    GameSettings::SetShowConnected(!GameSettings::ShowConnected());
    if (m_board)
        m_board->SetShowConnected(GameSettings::ShowConnected());
    ShowState();
}

void SettingsController::ResetProgress() {
    // This key stands for the overall total and is also the prefix of the pack totals: pack 2 uses
    // the same text followed by "2".
    const std::string total(GameStats::TOTAL_SCORE_KEY);
    // The level and pack keys are built from the pack list, so without a level controller only the
    // three overall keys below are removed.
    if (m_levels) {
        const auto& packs = m_levels->Packs();
        for (std::size_t pack = 0; pack < packs.size(); ++pack) {
            for (const Level& level : packs[pack].levels)
                for (const std::string& key :
                     {level.SaveKey(), level.ScoreSaveKey(), level.StarsSaveKey()})
                    SaveManager::Remove(key);
            // The pack's position in the list is its id in the keys, counted from 0. These keys
            // must match the ones GameStats builds, or old progress would survive the reset.
            const std::string id = std::to_string(pack);
            SaveManager::Remove(std::string(GameStats::LAST_LEVEL_PLAYED) + id);
            SaveManager::Remove(total + id);
            SaveManager::Remove(std::string(GameStats::LEVEL_UNLOCKED_KEY) + id);
        }
    }
    SaveManager::Remove(std::string(GameStats::LAST_PACK_PLAYED));
    SaveManager::Remove(total);
    SaveManager::Remove(std::string(GameStats::PACK_UNLOCKED_KEY));
    Log::Info("Progress reset");
    // Raised last, so that a listener reading the progress finds the keys already removed.
    OnProgressReset.Invoke();
}
