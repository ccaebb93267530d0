// Choosing the language, loading its file, the lookups and their failures, and the single
// manager of the run.
#include "LocalizationFixture.h"

#include "localization/Exceptions.h"
#include "localization/LanguageManagerUtilities.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

using namespace loctest;
using Localization::LanguageManager;
using Localization::LanguagePair;
namespace Ex = Localization::Exceptions;

namespace {

// Each language file answers "hello" with its own tag, so a look-up of that one key tells which
// file is loaded: "_de" from the German file, an empty text from the English one.
class LanguageChoice : public LocalizationFixture {
protected:
    // The files are written before a test body runs, because a manager loads its file as it
    // starts. No "_ja" file is among them, and the missing-file test depends on that.
    LanguageChoice() {
        for (const char* tag : {"", "_de", "_fr", "_cn_tr", "_zh_cn", "_dbg"})
            WriteLanguage(tag);
    }
};

TEST_F(LanguageChoice, DefaultsLoadTheEnglishFile) {
    LanguageManager& m = MakeManager();
    EXPECT_EQ(LanguageManager::Instance(), &m);
    EXPECT_EQ(m.LanguageTag(), "");
    EXPECT_EQ(m.language, SystemLanguage::English);
    // The empty text is a found entry, not a failed look-up: a missing key would throw NoKeyFound.
    EXPECT_EQ(LanguageManager::Get("hello"), "");
}

TEST_F(LanguageChoice, SupportedDeviceLanguageLoadsItsFile) {
    // The device language has to be set before the manager is made, since the choice happens at
    // its start-up.
    SetDeviceLanguage("de-DE");
    LanguageManager& m = MakeManager([](LanguageManager& m) {
        m.useDeviceLanguage = true;
        m.supportedLanguages = {SystemLanguage::English, SystemLanguage::German};
    });
    EXPECT_EQ(m.LanguageTag(), "_de");
    EXPECT_EQ(m.language, SystemLanguage::German);
    EXPECT_EQ(LanguageManager::Get("hello"), "_de");
}

// After a fallback, the language field and the loaded texts disagree. Code that needs to know what
// is on screen has to ask LanguageTag or FontLanguage, not the field.
TEST_F(LanguageChoice, UnsupportedDeviceLanguageFallsBackToTheDefaultFileButKeepsTheLanguage) {
    SetDeviceLanguage("de-DE");
    LanguageManager& m = MakeManager([](LanguageManager& m) {
        m.useDeviceLanguage = true;
        m.defaultLanguage = SystemLanguage::French; // not listed: the fixed table answers
        m.supportedLanguages = {SystemLanguage::English};
    });
    EXPECT_EQ(m.LanguageTag(), "_fr");
    EXPECT_EQ(m.language, SystemLanguage::German);
    EXPECT_EQ(LanguageManager::Get("hello"), "_fr");
    // The texts are French, and so is the font that draws them.
    EXPECT_EQ(m.FontLanguage(), SystemLanguage::French);
}

// A language listed but shipped without its file: the log names the file, and the texts (and
// the font) are the default language's, at start-up and on a change alike.
TEST_F(LanguageChoice, ALanguageWhoseFileIsMissingIsNamedAndShowsTheDefaultTexts) {
    SetDeviceLanguage("ja-JP");
    platform::LogCapture log;
    LanguageManager& m = MakeManager([](LanguageManager& m) {
        m.useDeviceLanguage = true;
        m.supportedLanguages = {SystemLanguage::English, SystemLanguage::Japanese,
                                SystemLanguage::German};
    });
    const std::vector<std::string> named{
        "warning: The language file Languages/values_ja.txt is missing: the texts show in English"};
    // The whole log is compared, so start-up may write this one line and nothing else.
    EXPECT_EQ(log.Lines(), named);
    EXPECT_EQ(m.LanguageTag(), "");
    EXPECT_EQ(m.FontLanguage(), SystemLanguage::English);
    EXPECT_EQ(LanguageManager::Get("hello"), "");

    // Going through German first shows that a missing file brings back the default texts: had the
    // previous table simply been kept, "hello" would still read "_de" after the change to
    // Japanese.
    m.SetLanguage(SystemLanguage::German);
    EXPECT_EQ(LanguageManager::Get("hello"), "_de");
    m.SetLanguage(SystemLanguage::Japanese);
    // One line comes from start-up and one from the change, so the warning is repeated each time
    // the missing file is asked for here.
    EXPECT_EQ(log.Count(named[0]), 2u);
    EXPECT_EQ(LanguageManager::Get("hello"), "");
    EXPECT_EQ(m.FontLanguage(), SystemLanguage::English);
}

TEST_F(LanguageChoice, ChineseVariantsPickTheirFiles) {
    const std::pair<const char*, const char*> cases[] = {
        {"zh", "_zh_cn"},      {"zh-TW", "_cn_tr"},      {"zh-HK", "_cn_tr"},
        {"zh-Hant", "_cn_tr"}, {"zh-Hans-CN", "_zh_cn"}, {"", ""}};
    for (const auto& [device, tag] : cases) {
        // This engine hides the fixture's own, which is still alive. The static look-ups below
        // must answer from the inner one, or every pass would see the wrong manager.
        platform::Engine engine; // one run per device
        platform::headless::Options options;
        options.content = root;
        options.language = device;
        platform::headless::Install(engine, options);
        // The manager wakes at EndBuild, so the settings have to be written between the two calls.
        // Set later, they would miss the start-up choice.
        engine.GetScene().BeginBuild();
        auto& m = engine.GetScene().CreateObject("m").AddComponent<LanguageManager>();
        m.useDeviceLanguage = true;
        m.supportedLanguages = LanguageManager::ShippedLanguages();
        engine.GetScene().EndBuild();
        EXPECT_EQ(m.LanguageTag(), tag) << device;
        EXPECT_EQ(LanguageManager::Get("hello"), tag) << device;
    }
}

// Debugging wins over the device language when the file is picked, yet the language field still
// records German. The later change to French is dropped whole, field included, although French is
// supported.
TEST_F(LanguageChoice, DebuggingLoadsTheDebugFileAndIgnoresLanguageChanges) {
    SetDeviceLanguage("de-DE");
    LanguageManager& m = MakeManager([](LanguageManager& m) {
        m.useDeviceLanguage = true;
        m.supportedLanguages = {SystemLanguage::German, SystemLanguage::French};
        m.debugging = true;
    });
    EXPECT_EQ(m.LanguageTag(), "_dbg");
    m.SetLanguage(SystemLanguage::French);
    EXPECT_EQ(m.LanguageTag(), "_dbg");
    EXPECT_EQ(m.language, SystemLanguage::German);
    EXPECT_EQ(LanguageManager::Get("hello"), "_dbg");
}

TEST_F(LanguageChoice, SetLanguageSwitchesFilesAndRefusesUnsupportedOnes) {
    LanguageManager& m = MakeManager([](LanguageManager& m) {
        m.supportedLanguages = {SystemLanguage::English, SystemLanguage::French};
    });
    m.SetLanguage(SystemLanguage::French);
    EXPECT_EQ(m.LanguageTag(), "_fr");
    EXPECT_EQ(LanguageManager::Get("hello"), "_fr");

    // An unsupported language throws and leaves the loaded file alone, unlike a supported one
    // whose file is missing, which falls back to the default texts.
    EXPECT_THROW(m.SetLanguage(SystemLanguage::German), std::out_of_range);
    EXPECT_EQ(m.language, SystemLanguage::German); // changed before the look-up failed
    EXPECT_EQ(m.LanguageTag(), "_fr");
    EXPECT_EQ(LanguageManager::Get("hello"), "_fr");
    // The font goes with the texts still loaded, not with the language field, which already says
    // German.
    EXPECT_EQ(m.FontLanguage(), SystemLanguage::French);
}

TEST_F(LocalizationFixture, LookupsFailWithTheirMessages) {
    // No manager exists yet at this point, so both look-ups must throw before any key or font is
    // considered.
    EXPECT_THROW(LanguageManager::Get("play"), Ex::NoInstance);
    EXPECT_THROW(LanguageManager::GetFont(), Ex::NoInstance);

    WriteText("Languages/values", "play=Play\n");
    MakeManager();
    // The message is checked as well as the type, hence the catch. FAIL ends the test if the
    // look-up returns normally.
    try {
        LanguageManager::Get("plya");
        FAIL();
    } catch (const Ex::NoKeyFound& e) {
        EXPECT_STREQ(e.what(), "Missing key: plya");
    }
    EXPECT_EQ(LanguageManager::Get("play"), "Play");
}

// With the default file itself missing there is nothing to fall back to, so this is an error and
// not a warning. The manager still starts, with no entries.
TEST_F(LocalizationFixture, AMissingDefaultFileIsNamedAndLeavesAnEmptyTable) {
    platform::LogCapture log;
    LanguageManager& m =
        MakeManager([](LanguageManager& m) { m.defaultLanguage = SystemLanguage::Japanese; });
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                               "error: The language file Languages/values_ja.txt is missing: "
                               "every text shows its key"}));
    EXPECT_TRUE(m.fields.empty());
    EXPECT_THROW(LanguageManager::Get("play"), Ex::NoKeyFound);
}

// One supported language without a tag is enough to leave the table empty, even though the English
// file exists. The exception does not leave MakeManager; its message goes to the log.
TEST_F(LocalizationFixture, LanguageWithoutATagEndsTheStartUp) {
    WriteLanguage("");
    platform::LogCapture log;
    LanguageManager& m = MakeManager([](LanguageManager& m) {
        m.supportedLanguages = {SystemLanguage::English, SystemLanguage::Swedish};
    });
    EXPECT_TRUE(
        log.Contains("error: Missing language: Swedish. Consider adding it to the languages "
                     "dictionary in LanguageManagerUtilities"))
        << ::testing::PrintToString(log.Lines());
    EXPECT_TRUE(m.fields.empty());
}

// Entries are taken in file order up to the repeated key: a and b are in, the second a stops the
// load, and c is never reached, which gives 2 fields. The value "2" also shows that the carriage
// return is not kept.
TEST_F(LocalizationFixture, DuplicateKeyKeepsTheEntriesBeforeIt) {
    WriteText("Languages/values", "a=1\r\nb=2\r\na=3\r\nc=4\r\n");
    platform::LogCapture log;
    LanguageManager& m = MakeManager();
    EXPECT_EQ(log.Lines().empty(), false);
    EXPECT_EQ(m.fields.size(), 2u);
    EXPECT_EQ(LanguageManager::Get("b"), "2");
    EXPECT_THROW(LanguageManager::Get("c"), Ex::NoKeyFound);
}

// A tag does not identify a language: English and Unknown share the empty one, and Chinese and
// ChineseSimplified share "_zh_cn". The count has to be changed along with the table.
TEST(LanguagePairTable, TagsOfTheShippedLanguagesAndTheMissingOnes) {
    EXPECT_EQ(LanguagePair::LanguageTags().size(), 18u);
    EXPECT_EQ(LanguagePair::GetTag(SystemLanguage::English), "");
    EXPECT_EQ(LanguagePair::GetTag(SystemLanguage::Unknown), "");
    EXPECT_EQ(LanguagePair::GetTag(SystemLanguage::Chinese), "_zh_cn");
    EXPECT_EQ(LanguagePair::GetTag(SystemLanguage::ChineseTraditional), "_cn_tr");
    EXPECT_EQ(LanguagePair::GetTag(SystemLanguage::ChineseSimplified), "_zh_cn");
    EXPECT_EQ(LanguagePair::GetTag(SystemLanguage::Korean), "_kr");
    EXPECT_EQ(LanguagePair::GetTag(SystemLanguage::Norwegian), "_no");
    try {
        LanguagePair::GetTag(SystemLanguage::Hindi);
        FAIL();
    } catch (const Ex::LanguageFileMissing& e) {
        EXPECT_STREQ(e.what(),
                     "Missing language: Hindi. Consider adding it to the languages dictionary in "
                     "LanguageManagerUtilities");
    }
}

TEST(LanguagePairTableDeathTest, TheTablesFirstUseSaysNothing) {
    // A fresh process, so this really is the first use of the table in the run.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in a child process, so the exit code carries the result back: 0 if nothing
    // was logged, 1 otherwise.
    EXPECT_EXIT(
        {
            platform::LogCapture log;
            LanguagePair::GetTag(SystemLanguage::German);
            LanguagePair::GetTag(SystemLanguage::French);
            std::exit(log.Lines().empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The scene builder adds a manager on every load, so loading the scene again produces the second
// manager these tests need.
class SingleManager : public LocalizationFixture {
protected:
    SingleManager() {
        WriteText("Languages/values", "hello=first\n");
        engine.GetSceneLoader().SetBuilders({[](platform::Scene& s) {
            s.CreateObject("Language Manager").AddComponent<LanguageManager>();
            s.CreateObject("Level");
        }});
    }
    // Only root objects are looked at, so a manager on a child object would not be counted. The
    // comparison adds 1 for each root that has one.
    int Managers() {
        int n = 0;
        for (const auto& root : scene().Roots())
            n += root->GetComponent<LanguageManager>() != nullptr;
        return n;
    }
};

TEST_F(SingleManager, FirstManagerSurvivesReloadsAndLaterOnesDestroyThemselves) {
    engine.GetSceneLoader().LoadNow(0);
    LanguageManager* first = LanguageManager::Instance();
    ASSERT_NE(first, nullptr);

    // The file changes before the reload, so a manager that read it again would answer "second".
    WriteText("Languages/values", "hello=second\n");
    engine.GetSceneLoader().LoadNow(0);
    // Destruction is deferred, so a frame has to pass before the managers are counted.
    platform::headless::StepFrames(engine, 1);
    EXPECT_EQ(LanguageManager::Instance(), first);
    EXPECT_EQ(Managers(), 1);
    EXPECT_EQ(LanguageManager::Get("hello"), "first"); // chosen and loaded once per run
    // The level is part of the rebuilt scene; finding it shows that only the extra manager was
    // removed.
    EXPECT_NE(scene().FindObject("Level"), nullptr);
}

TEST_F(SingleManager, SecondManagerInOneSceneGoesAway) {
    engine.GetSceneLoader().LoadNow(0);
    LanguageManager* first = LanguageManager::Instance();
    LanguageManager& second = MakeManager();
    // The second manager is marked at once but goes only with the next frame. Its reference must
    // not be used after that step.
    EXPECT_TRUE(second.Owner().DestroyPending());
    platform::headless::StepFrames(engine, 1);
    EXPECT_EQ(LanguageManager::Instance(), first);
    EXPECT_EQ(Managers(), 1);
}

TEST_F(SingleManager, InstanceIsFoundInTheSceneWhenNoneIsRegistered) {
    // A component that asks before the manager woke (an earlier sibling's Awake) still gets it.
    scene().BeginBuild();
    auto& m = scene().CreateObject("m").AddComponent<LanguageManager>();
    // The build is still open, so the manager has not woken and Instance has to find it by
    // searching the scene.
    EXPECT_EQ(LanguageManager::Instance(), &m);
    scene().EndBuild();
    EXPECT_EQ(LanguageManager::Get("hello"), "first");
    scene().Destroy(m.Owner());
    platform::headless::StepFrames(engine, 1);
    // Once the object is gone, Instance must give null and not a pointer to the destroyed manager.
    EXPECT_EQ(LanguageManager::Instance(), nullptr);
    EXPECT_THROW(LanguageManager::Get("hello"), Ex::NoInstance);
}

TEST_F(LocalizationFixture, FontFollowsTheLoadedFile) {
    // A language without its file would take the default language's font, so each language in the
    // cases below needs its file here.
    for (const char* tag : {"", "_ja", "_kr", "_zh_cn", "_cn_tr", "_ar", "_de"})
        WriteLanguage(tag);
    LanguageManager& m = MakeManager([](LanguageManager& m) {
        m.supportedLanguages = LanguageManager::ShippedLanguages();
        m.defaultFont = platform::Font{"DejaVu Sans", true};
    });
    const std::pair<SystemLanguage, const char*> cases[] = {
        {SystemLanguage::Japanese, "Noto Sans CJK JP"},
        {SystemLanguage::Korean, "Noto Sans CJK KR"},
        {SystemLanguage::ChineseSimplified, "Noto Sans CJK SC"},
        {SystemLanguage::ChineseTraditional, "Noto Sans CJK TC"},
        {SystemLanguage::Chinese, "Noto Sans CJK SC"},
        {SystemLanguage::Arabic, "Noto Sans Arabic"},
        {SystemLanguage::German, "DejaVu Sans"},
    };
    // German has to stay the last case: the bold check and the special font check after the loop
    // both rely on it being the current language.
    for (const auto& [language, family] : cases) {
        m.SetLanguage(language);
        EXPECT_EQ(LanguageManager::GetFont().family, family) << platform::LanguageName(language);
    }
    EXPECT_TRUE(LanguageManager::GetFont().bold); // the scene's default font, as given

    // The first matching category wins.
    m.specialFonts.insert(m.specialFonts.begin(),
                          {platform::Font{"Droid Sans Fallback"}, {SystemLanguage::German}});
    // No language change happens in between, so GetFont must consult the special fonts on each
    // call.
    EXPECT_EQ(LanguageManager::GetFont().family, "Droid Sans Fallback");
}

// GetShown tries the current language, then the default one, then returns the key, so it suits
// text on screen. Get stays strict and throws for "bye" although English has it.
TEST_F(LocalizationFixture, AShownTextFallsBackToTheDefaultLanguageThenToItsKey) {
    WriteText("Languages/values", "hello=Hello\nbye=Bye\n");
    WriteText("Languages/values_de", "hello=Hallo\n");
    SetDeviceLanguage("de-DE");
    MakeManager([](Localization::LanguageManager& m) {
        m.useDeviceLanguage = true;
        m.supportedLanguages = {SystemLanguage::English, SystemLanguage::German};
    });
    using Localization::LanguageManager;
    // The capture starts after the manager is made, so only lines from the look-ups are compared.
    platform::LogCapture log;
    EXPECT_EQ(LanguageManager::GetShown("hello"), "Hallo");
    EXPECT_EQ(LanguageManager::GetShown("bye"), "Bye");
    // The second request for "bye" adds no line: the expected log holds one entry for it, so a
    // text drawn again and again does not flood the log.
    EXPECT_EQ(LanguageManager::GetShown("bye"), "Bye");
    EXPECT_EQ(LanguageManager::GetShown("nowhere"), "nowhere");
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{
                  "error: The text \"bye\" is missing from Languages/values_de; showing the "
                  "default language's text",
                  "error: The text \"nowhere\" is missing from Languages/values_de; showing its "
                  "key"}));
    EXPECT_THROW(LanguageManager::Get("bye"), Localization::Exceptions::NoKeyFound);
}

} // namespace
