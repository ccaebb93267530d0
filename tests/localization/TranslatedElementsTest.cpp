// The translated labels and pictures: what a label shows in which letter case, with which
// font and placeholders, when it follows a language change, and which picture an image gets.
#include "LocalizationFixture.h"

#include "localization/TextFormatting.h"
#include "localization/TranslatedImage.h"
#include "localization/TranslatedText.h"
#include "localization/TranslatedTextDynamic.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fstream>
#include <stdexcept>
#include <type_traits>

using namespace loctest;
using Localization::LanguageManager;
using Localization::TextFormatting;

namespace {

// The device's culture rules the case changes: Turkish here, where "i" capitalises to "İ".
class FormattingTest : public LocalizationFixture {
protected:
    FormattingTest() : LocalizationFixture("tr-TR") {}
};

TEST_F(FormattingTest, EachFormatChangesTheCaseByTheDevicesCulture) {
    const struct {
        TextFormatting format;
        const char* value;
        const char* shown;
    } cases[] = {
        {TextFormatting::Unchanged, "ilk bölüm USA", "ilk bölüm USA"},
        {TextFormatting::UpperCase, "ilk bölüm USA", "İLK BÖLÜM USA"},
        {TextFormatting::LowerCase, "İLK Bölüm", "ilk bölüm"},
        // Words in capitals stay so; any other word goes on in small letters.
        {TextFormatting::TitleCase, "ilk bÖLÜM USA", "İlk Bölüm USA"},
        // Only the first character changes: nothing is lower-cased.
        {TextFormatting::SentenceCase, "ilk BÖLÜM", "İlk BÖLÜM"},
        {TextFormatting::SentenceCase, "i", "İ"},
        // An empty value in sentence case, or a format no scene should hold, keeps the label.
        {TextFormatting::SentenceCase, "", "before"},
        {static_cast<TextFormatting>(7), "ilk", "before"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Localization::ApplyFormatting(c.format, c.value, "before"), c.shown)
            << static_cast<int>(c.format) << " \"" << c.value << "\"";
}

// English and German files, and a picture per language.
class TranslatedElementsTest : public LocalizationFixture {
protected:
    TranslatedElementsTest() {
        WriteText("Languages/values", "title=level {n} of {m}\nname=oasis\n");
        WriteText("Languages/values_de", "title=Level {n} von {m}\nname=Oase\n");
        WriteText("Languages/values_ja", "title=レベル {n}\nname=オアシス\n");
        fs::create_directories(root / "Sprites");
        for (const char* tag : {"", "_de"})
            std::ofstream(root / ("Sprites/sign" + std::string(tag) + ".svg"))
                << R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2"/>)";
        manager = &MakeManager([](LanguageManager& m) {
            m.supportedLanguages = {SystemLanguage::English, SystemLanguage::German,
                                    SystemLanguage::Japanese};
        });
    }

    // An object with a label (in its own font) and the component, built and first run.
    template <class T> T& Labelled(const std::string& key, TextFormatting format, bool ownFont) {
        platform::Scene& s = scene();
        s.BeginBuild();
        platform::SceneObject& object = s.CreateObject(key);
        auto& label = object.AddComponent<platform::Text>();
        label.text = "placeholder";
        label.font = platform::Font{"Own Face"};
        auto& component = object.AddComponent<T>();
        component.key = key;
        component.format = format;
        component.useTextFont = ownFont;
        if constexpr (std::is_same_v<T, Localization::TranslatedTextDynamic>) {
            component.toReplace = {"{n}", "{m}", "20"};
            component.valuesToReplaceWith = {"{m}", "20", "twenty"};
        }
        s.EndBuild();
        platform::headless::StepFrames(engine, 1);
        return component;
    }
    static platform::Text& Label(const platform::Component& c) {
        return *c.Owner().GetComponent<platform::Text>();
    }
    // Hidden and shown again, as a menu is at every visit.
    void Reshow(const platform::Component& c) {
        c.Owner().SetActive(false);
        c.Owner().SetActive(true);
    }

    platform::LogCapture log; // the manager's notes
    LanguageManager* manager = nullptr;
};

TEST_F(TranslatedElementsTest, ALabelShowsItsKeyAndFollowsALanguageChangeAtOnce) {
    auto& title = Labelled<Localization::TranslatedText>("name", TextFormatting::TitleCase, false);
    auto& hidden = Labelled<Localization::TranslatedText>("name", TextFormatting::Unchanged, false);
    hidden.Owner().SetActive(false);
    auto& gone = Labelled<Localization::TranslatedText>("name", TextFormatting::Unchanged, false);
    scene().Destroy(gone.Owner());
    platform::headless::StepFrames(engine, 1);
    EXPECT_EQ(Label(title).text, "Oasis");
    EXPECT_EQ(Label(title).font.family, "DejaVu Sans") << "the language's font";

    // A label shown and one hidden both follow; the destroyed one is no longer told.
    manager->SetLanguage(SystemLanguage::German);
    EXPECT_EQ(Label(title).text, "Oase");
    EXPECT_EQ(Label(hidden).text, "Oase");
    manager->SetLanguage(SystemLanguage::Japanese);
    EXPECT_EQ(Label(title).text, "オアシス");
    EXPECT_EQ(Label(title).font.family, "Noto Sans CJK JP");
    Reshow(title);
    EXPECT_EQ(Label(title).text, "オアシス");

    // A label that keeps its own font keeps it in every language.
    auto& own = Labelled<Localization::TranslatedText>("name", TextFormatting::UpperCase, true);
    EXPECT_EQ(Label(own).font.family, "Own Face");
    EXPECT_EQ(Label(own).text, "オアシス");
}

// The placeholder pairs apply in order, each to what the ones before it made, and the case
// change comes after them.
TEST_F(TranslatedElementsTest, PlaceholdersAreReplacedInOrderBeforeTheCaseChange) {
    auto& dynamic =
        Labelled<Localization::TranslatedTextDynamic>("title", TextFormatting::SentenceCase, false);
    // "{n}" becomes "{m}", then every "{m}" becomes "20", then "20" becomes "twenty".
    EXPECT_EQ(Label(dynamic).text, "Level twenty of twenty");
    manager->SetLanguage(SystemLanguage::German);
    EXPECT_EQ(Label(dynamic).text, "Level twenty von twenty");

    // An empty placeholder would match everywhere: the update stops and the label keeps its
    // text.
    dynamic.toReplace.push_back("");
    dynamic.valuesToReplaceWith.push_back("x");
    EXPECT_THROW(dynamic.UpdateText(), std::invalid_argument);
    EXPECT_EQ(Label(dynamic).text, "Level twenty von twenty");
}

// The picture of the language at its first run and after each language change; a language
// without its own picture leaves the image empty.
TEST_F(TranslatedElementsTest, AnImageShowsItsLanguagesPictureAndFollowsAChange) {
    const auto sign = [this] {
        platform::Scene& s = scene();
        s.BeginBuild();
        platform::SceneObject& object = s.CreateObject("Sign");
        object.AddComponent<platform::Image>();
        object.AddComponent<TranslatedImage>().file = "Sprites/sign";
        s.EndBuild();
        platform::headless::StepFrames(engine, 1);
        return object.GetComponent<platform::Image>();
    };
    manager->SetLanguage(SystemLanguage::German);
    platform::Image* german = sign();
    ASSERT_TRUE(german->sprite);
    EXPECT_EQ(german->sprite->path, "Sprites/sign_de");

    manager->SetLanguage(SystemLanguage::English);
    ASSERT_TRUE(german->sprite);
    EXPECT_EQ(german->sprite->path, "Sprites/sign");
    EXPECT_EQ(sign()->sprite->path, "Sprites/sign");

    manager->SetLanguage(SystemLanguage::Japanese);
    EXPECT_FALSE(german->sprite);
    EXPECT_FALSE(sign()->sprite);
    EXPECT_TRUE(
        log.Contains(R"(error: The picture "Sprites/sign_ja" is missing from the content folder)"));
}

} // namespace
