// The settings table as the shipped scene uses it: the screen's rows, the choices kept and
// applied, the vibration tick, the language list, and resetting the progress.
#include "FlowScene.h"

#include "flow/EndlessBoards.h"
#include "flow/LanguageList.h"
#include "flow/Pressable.h"
#include "flow/SettingsController.h"
#include "flow/SettingsTable.h"
#include "levels/SaveManager.h"
#include "localization/LanguageManager.h"

#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <map>

namespace {

using namespace flowtest;

// Every row of the preference store as key → "kind|value", read past the game's own code
// (and past its cache: a second connection sees what the game committed).
std::map<std::string, std::string> StoredRows(const fs::path& file) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, kind, quote(value) FROM preferences", -1, &stmt,
                           nullptr);
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
            rows[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] =
                std::to_string(sqlite3_column_int(stmt, 1)) + "|" +
                reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return rows;
}

class SettingsTest : public FlowScene {
protected:
    SettingsController& Controller() { return At<SettingsController>("GameController"); }
    std::string Shown(const std::string& row) {
        return At<Text>("MenuCanvas/SettingsMenu/Panel/" + row + "Row/" + row + "Button/State")
            .text;
    }
    SceneObject& RowObject(const std::string& row) {
        return Object("MenuCanvas/SettingsMenu/Panel/" + row + "Row");
    }
    Text& ListCaption(const std::string& option) {
        return At<Text>("LanguageCanvas/LanguageList/Panel/Names/Content/" + option + "/Caption");
    }
    bool ListShown() { return Object("LanguageCanvas/LanguageList").ActiveSelf(); }
    headless::HeadlessDevice& Device() { return headless::Device(engine); }
};

// Progress of every kind made through the game's own calls, every setting changed from what
// a new player has; the reset leaves no progress but the zeros that reading a key writes, and
// every setting as it was.
TEST_F(SettingsTest, ResetRemovesEveryKindOfProgressAndKeepsEverySetting) {
    StartLevel(0, 0);
    SolveAndWaitForWin();
    headless::StepSeconds(engine, 1.2f);
    ASSERT_FALSE(LevelAt(0, 1).Locked());
    auto& endless = At<EndlessBoards>("GameController");
    for (int kind = 0; kind < EndlessBoards::KINDS; ++kind) {
        ASSERT_TRUE(endless.Make(static_cast<EndlessBoards::Kind>(kind)));
        endless.RecordWin(50 + kind);
    }
    game->ToMainMenu();
    const Settings::Targets targets = Settings::In(engine.GetScene());
    for (const Settings::Row& row : Settings::Rows())
        if (row.kind == Settings::Kind::Switch)
            Settings::Set(row, !Settings::IsOn(row), targets);
    Controller().ChooseLanguage("German");
    const auto before = StoredRows(data / "preferences.sqlite3");

    Controller().ResetProgress();

    const std::string zero = "0|" + std::to_string(-SaveManager::INT_OFFSET);
    for (const auto& [key, value] : StoredRows(data / "preferences.sqlite3")) {
        if (key.starts_with("setting_"))
            EXPECT_EQ(value, before.at(key)) << key;
        else
            EXPECT_EQ(value, zero) << "progress kept by the reset: " << key;
    }
    EXPECT_TRUE(LevelAt(0, 1).Locked());
    EXPECT_EQ(endless.BestScore(EndlessBoards::Kind::Daily), 0);
    for (const Settings::Row& row : Settings::Rows()) {
        if (row.kind == Settings::Kind::Switch) {
            EXPECT_NE(Settings::IsOn(row), row.initiallyOn) << row.name;
        }
    }
    EXPECT_EQ(Settings::Language(), "German");
}

// After the main menu's toggle silences the game both switches read Off, and a press on one
// brings back that one alone.
TEST_F(SettingsTest, TheSoundSwitchesTellTheTruthAfterTheMainToggle) {
    Press("SoundToggle");
    ASSERT_EQ(audioController->Volume(), 0.0f);
    Press("SettingsButton");
    EXPECT_EQ(Shown("Music"), "Off");
    EXPECT_EQ(Shown("Effects"), "Off");
    Press("MusicButton");
    EXPECT_EQ(Shown("Music"), "On");
    EXPECT_EQ(Shown("Effects"), "Off");
    EXPECT_GT(audioController->Volume(), 0.0f);
    EXPECT_TRUE(AudioController::MusicOn());
    EXPECT_FALSE(AudioController::EffectsOn());
}

// Where the device can vibrate, the row shows and a turn ticks while it is on; elsewhere the
// row is not offered.
TEST_F(SettingsTest, ATurnTicksWhereTheDeviceCanVibrateAndTheSwitchIsOn) {
    Press("SettingsButton");
    EXPECT_FALSE(RowObject("Vibration").ActiveSelf()) << "a device that cannot vibrate";
    Press("BackButton");

    Device().canVibrate = true;
    Press("SettingsButton");
    ASSERT_TRUE(RowObject("Vibration").ActiveSelf());
    EXPECT_EQ(Shown("Vibration"), "On");
    Press("BackButton");
    StartLevel(0, 0);
    headless::StepSeconds(engine, 1);
    Tap({1, 0});
    EXPECT_EQ(Device().Vibrations().size(), 1u);

    Settings::Set(Settings::Named("Vibration"), false, Settings::In(engine.GetScene()));
    Tap({1, 0});
    EXPECT_EQ(Device().Vibrations().size(), 1u);
}

// The list names every language in itself, each in a face that draws it; a choice applies at
// once, closes the list and shows on the row.
TEST_F(SettingsTest, TheLanguageListNamesEachLanguageInItselfAndAppliesAChoiceAtOnce) {
    Press("SettingsButton");
    Press("LanguageButton");
    ASSERT_TRUE(ListShown());
    struct Case {
        const char* option;
        const char* name;
        const char* family;
    };
    for (const Case& c : {Case{"LanguageDevice", "Device language", "DejaVu Sans"},
                          Case{"LanguageGerman", "Deutsch", "DejaVu Sans"},
                          Case{"LanguageRussian", "Русский", "DejaVu Sans"},
                          Case{"LanguageArabic", "العربية", "Noto Sans Arabic"},
                          Case{"LanguageJapanese", "日本語", "Noto Sans CJK JP"},
                          Case{"LanguageKorean", "한국어", "Noto Sans CJK KR"},
                          Case{"LanguageChineseSimplified", "简体中文", "Noto Sans CJK SC"},
                          Case{"LanguageChineseTraditional", "繁體中文", "Noto Sans CJK TC"}}) {
        EXPECT_EQ(ListCaption(c.option).text, c.name) << c.option;
        EXPECT_EQ(ListCaption(c.option).font.family, c.family) << c.option;
    }
    // Every shipped language names itself in its own file, each differently.
    std::set<std::string> names;
    for (const LanguageChoice::Option& option : LanguageChoice::Options()) {
        if (option.language != SystemLanguage::Unknown) {
            EXPECT_TRUE(names.insert(LanguageChoice::Endonym(option)).second &&
                        !LanguageChoice::Endonym(option).empty())
                << option.name;
        }
    }

    Press("LanguageGerman");
    EXPECT_FALSE(ListShown());
    EXPECT_EQ(Localization::LanguageManager::Instance()->LanguageTag(), "_de");
    EXPECT_EQ(At<Text>("MenuCanvas/SettingsMenu/Panel/Title").text, "Einstellungen");
    EXPECT_EQ(Shown("Language"), "Deutsch");
    Press("LanguageButton");
    EXPECT_EQ(ListCaption("LanguageDevice").text, "Gerätesprache");
    EXPECT_TRUE(Object("LanguageCanvas/LanguageList/Panel/Names/Content/LanguageGerman/Chosen")
                    .ActiveSelf());

    // The last of the list, chosen, is in sight when the list opens again.
    Press("LanguageChineseTraditional");
    Press("LanguageButton");
    Button* last = ShownButton("LanguageChineseTraditional");
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(Pressable::PressPoint(engine.GetScene(), *last, {1600, 900}));
}

// docs/save-format.md lists every setting's key with what a new player has.
TEST(SettingsDocs, TheSaveFormatListsEverySettingWithItsInitialChoice) {
    std::ifstream file(std::string(SAGUARO_DOCS_DIR) + "/save-format.md");
    const std::string doc{std::istreambuf_iterator<char>(file), {}};
    ASSERT_FALSE(doc.empty());
    for (const Settings::Row& row : Settings::Rows()) {
        const std::string start = "\n| `" + std::string(row.key) + "` |";
        const auto at = doc.find(start);
        ASSERT_NE(at, std::string::npos) << row.key;
        const std::string line = doc.substr(at + 1, doc.find('\n', at + 1) - at - 1);
        const std::string initial = row.kind == Settings::Kind::Language ? "device"
                                    : row.initiallyOn                    ? "on"
                                                                         : "off";
        EXPECT_NE(line.find("a new player: " + initial), std::string::npos) << line;
    }
}

} // namespace
