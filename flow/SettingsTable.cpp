/*
 * Keeps the settings as rows of one table, with the functions that read, store and apply them. A
 * row's function pointers replace the common path, in which a switch is an int under its key, and
 * a null pointer falls back to that path or skips the step. The apply functions take no value but
 * read the stored choice back, so storing has to come first. Targets the scene lacks are passed
 * over by the rows that need them.
 */
#include "flow/SettingsTable.h"

#include "audio/AudioController.h"
#include "audio/SoundSettings.h"
#include "board/PipesController.h"
#include "flow/LanguageChoice.h"
#include "flow/ReducedMotion.h"
#include "levels/SaveManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace Settings {

namespace {

constexpr std::string_view LANGUAGE_KEY = "setting_language";
constexpr std::string_view DEVICE_LANGUAGE = "device";

// A switch that is on still counts as not in effect at volume 0.
bool Heard(bool on) {
    return on && AudioController::Volume() > 0;
}

// The vector is not changed once built, so the references that Named hands out, and pointers to
// rows kept by a screen, stay valid while the program runs.
const std::vector<Row>& Table() {
    // Made at the first call: the sound's keys are other files' statics.
    static const std::vector<Row> rows{
        {.name = "Music",
         .field = "music",
         .label = "setting_music",
         .key = SoundSettings::MUSIC_OFF_KEY,
         .initiallyOn = true,
         .read = SoundSettings::MusicOn,
         .write = [](bool on) { SoundSettings::Set(on, SoundSettings::EffectsOn()); },
         .inEffect = [](const Targets&) { return Heard(AudioController::MusicOn()); }},
        {.name = "Effects",
         .field = "effects",
         .label = "setting_effects",
         .key = SoundSettings::EFFECTS_OFF_KEY,
         .initiallyOn = true,
         .read = SoundSettings::EffectsOn,
         .write = [](bool on) { SoundSettings::Set(SoundSettings::MusicOn(), on); },
         .inEffect = [](const Targets&) { return Heard(AudioController::EffectsOn()); }},
        {.name = "Language",
         .field = "language",
         .label = "setting_language",
         .key = LANGUAGE_KEY,
         .kind = Kind::Language,
         // The device's language was loaded when the scene started.
         .apply =
             [](const Targets& t) {
                 // An option marked Unknown is not applied: the scene keeps the language it
                 // already has.
                 const LanguageChoice::Option& language = LanguageChoice::Find(Language());
                 if (t.scene != nullptr && language.language != platform::SystemLanguage::Unknown)
                     LanguageChoice::Apply(*t.scene, language);
             }},
        {.name = "Motion",
         .field = "reducedMotion",
         .label = "setting_reduced_motion",
         .key = "setting_reduced_motion",
         .apply =
             [](const Targets& t) {
                 // Named goes back into Table, which must not be entered again while its rows are
                 // being built. Inside the lambda the lookup waits until the row is applied, when
                 // the table is complete.
                 if (t.motion != nullptr)
                     t.motion->Apply(IsOn(Named("Motion")));
             },
         .inEffect = [](const Targets& t) { return t.motion != nullptr && t.motion->Reduced(); }},
        // On for a new player: at a tee or a cross the water keeps to one way, which the tint
        // shows.
        {.name = "Connected",
         .field = "showConnected",
         .label = "setting_show_connected",
         .key = "setting_show_connected",
         .initiallyOn = true,
         .apply =
             [](const Targets& t) {
                 if (t.board != nullptr)
                     t.board->SetShowConnected(IsOn(Named("Connected")));
             },
         .inEffect =
             [](const Targets& t) { return t.board != nullptr && t.board->m_showConnected; }},
        // A tick on every turn, where the device can give one (a phone's browser).
        {.name = "Vibration",
         .field = "vibration",
         .label = "setting_vibration",
         .key = "setting_vibration",
         .initiallyOn = true,
         .inEffect =
             [](const Targets& t) {
                 // InEffect does not ask Offered, so the device is tested here again: a stored 1
                 // on a device that cannot vibrate gives false. SettingsController uses the device
                 // pointer unchecked after a true answer, so the null test has to stay.
                 return t.device != nullptr && t.device->CanVibrate() && IsOn(Named("Vibration"));
             },
         .offered = [](const Targets& t) { return t.device != nullptr && t.device->CanVibrate(); }},
    };
    return rows;
}

} // namespace

const std::vector<Row>& Rows() {
    return Table();
}

const Row& Named(std::string_view name) {
    const std::vector<Row>& rows = Table();
    const auto it =
        std::find_if(rows.begin(), rows.end(), [name](const Row& row) { return row.name == name; });
    if (it == rows.end())
        throw std::out_of_range("No setting named " + std::string(name));
    return *it;
}

bool IsOn(const Row& row) {
    if (row.read != nullptr)
        return row.read();
    const std::string key(row.key);
    // HasKey tells a stored 0 from nothing stored: for Vibration the first reads as off, the
    // second as on, its initial choice. A stored number other than 0 reads as on.
    return SaveManager::HasKey(key) ? SaveManager::LoadInt(key) != 0 : row.initiallyOn;
}

void Set(const Row& row, bool on, const Targets& targets) {
    // The sound rows write through SoundSettings, which takes both switches at once, so each
    // writer passes the other switch's current choice along unchanged.
    if (row.write != nullptr)
        row.write(on);
    else
        SaveManager::SaveInt(std::string(row.key), on ? 1 : 0);
    // Applied after storing: Motion's apply calls IsOn, which would still give the old choice if
    // the two steps were swapped.
    if (row.apply != nullptr)
        row.apply(targets);
}

bool InEffect(const Row& row, const Targets& targets) {
    return row.inEffect != nullptr ? row.inEffect(targets) : IsOn(row);
}

bool Offered(const Row& row, const Targets& targets) {
    return row.offered == nullptr || row.offered(targets);
}

std::string Language() {
    const std::string stored = SaveManager::LoadString(std::string(LANGUAGE_KEY));
    return stored.empty() ? std::string(DEVICE_LANGUAGE) : stored;
}

void SetLanguage(const std::string& name) {
    SaveManager::SaveString(std::string(LANGUAGE_KEY), name);
}

Targets In(platform::Scene& scene) {
    const platform::Facilities& facilities = scene.GetEngine().GetFacilities();
    return {&scene, scene.FindFirst<ReducedMotion>(), scene.FindFirst<PipesController>(),
            facilities.HasDevice() ? &facilities.GetDevice() : nullptr};
}

void ApplyAll(const Targets& targets) {
    // Language, Motion and Connected have an apply and run in table order; Music, Effects and
    // Vibration have none and are skipped.
    for (const Row& row : Table())
        if (row.apply != nullptr)
            row.apply(targets);
}

} // namespace Settings
