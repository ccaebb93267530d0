#include "SdlFixture.h"

#include "platform/TextStyle.h"
#include "platform/core/Rect.h"
#include "platform/core/Scene.h"
#include "platform/render/FontFinder.h"
#include "platform/render/TextScript.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlScreen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <SDL_ttf.h>

namespace sdltest {
namespace {

// A canvas with one label across the middle: 600 × 100 canvas units, 480 × 80 pixels at
// (400, 320) on the 1280 × 720 screen, white on the black of a scene without a camera.
class TextTest : public SdlFixture {
protected:
    TextTest() {
        SceneObject& canvas = scene().CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        SceneObject& o = scene().CreateObject("Label", &canvas);
        o.AddComponent<RectTransform>().sizeDelta = {600, 100};
        label = &o.AddComponent<Text>();
        label->fontSize = 50;
    }
    int InkInLabel(const Texture& shot) { return CountUnlike(shot, LABEL, {0, 0, 0, 255}); }
    const sdl::TextRenderer& Texts() { return backend->Screen().Texts(); }

    // Where the rows of ink begin, top to bottom, across the whole screen.
    static std::vector<int> InkRowStarts(const Texture& shot) {
        std::vector<int> starts;
        bool inked = false;
        for (int y = 0; y < shot.height; ++y) {
            bool any = false;
            for (int x = 0; x < shot.width && !any; ++x)
                any = Pixel(shot, x, y).r > 128;
            if (any && !inked)
                starts.push_back(y);
            inked = any;
        }
        return starts;
    }

    static constexpr Rect LABEL{400, 320, 480, 80};
    Text* label = nullptr;
};

TEST_F(TextTest, ASteadyFrameRendersNoTextAgain) {
    label->text = "Saguaro";
    Frame();
    const long renders = Texts().Renders();
    const std::size_t cached = Texts().CacheSize();
    EXPECT_EQ(renders, 1);
    EXPECT_GT(InkInLabel(Shot()), 200);
    for (int i = 0; i < 5; ++i)
        Frame();
    label->color = {1, 0, 0, 0.5f}; // colour is applied when drawn: still no render
    Frame();
    EXPECT_EQ(Texts().Renders(), renders);
    EXPECT_EQ(Texts().CacheSize(), cached);
    label->text = "Saguaro!";
    Frame();
    EXPECT_EQ(Texts().Renders(), renders + 1);
}

TEST_F(TextTest, AlignmentPlacesTheLabelInsideItsRectangle) {
    label->text = "Hi";
    label->horizontal = Text::Align::Start;
    Frame();
    Texture shot = Shot();
    EXPECT_GT(CountUnlike(shot, {400, 320, 120, 80}, {0, 0, 0, 255}), 50);
    EXPECT_EQ(CountUnlike(shot, {760, 320, 120, 80}, {0, 0, 0, 255}), 0);
    label->horizontal = Text::Align::End;
    Frame();
    shot = Shot();
    EXPECT_EQ(CountUnlike(shot, {400, 320, 120, 80}, {0, 0, 0, 255}), 0);
    EXPECT_GT(CountUnlike(shot, {760, 320, 120, 80}, {0, 0, 0, 255}), 50);
}

// Lines stand one step apart, 1.3 × the pixel size, whatever the script's font would space
// them: the Arabic face's own line gap is far taller than the Latin one's.
TEST_F(TextTest, LinesStandOneEvenStepApartInEveryScript) {
    label->Owner().GetComponent<RectTransform>()->sizeDelta = {600, 600};
    const int pixels = 40; // 50 canvas units on the 720-pixel-high screen
    for (const char* text : {"l\nl\nl", "\u0627\n\u0627\n\u0627"}) {
        label->text = text;
        Frame();
        const std::vector<int> starts = InkRowStarts(Shot());
        ASSERT_EQ(starts.size(), 3u) << text;
        for (std::size_t i = 1; i < starts.size(); ++i)
            EXPECT_NEAR(starts[i] - starts[i - 1], pixels * 1.3, 1.0) << text;
    }
}

struct ScriptCase {
    const char* name;
    const char* text;
};

class ScriptTest : public TextTest, public ::testing::WithParamInterface<ScriptCase> {};

// Every shipped language draws real glyphs: the font the finder picks for the house font has
// every character (no empty boxes), and the label leaves ink on the screen.
TEST_P(ScriptTest, LabelsInEveryScriptFindAFontWithAllTheirGlyphs) {
    const ScriptCase c = GetParam();
    label->text = c.text;
    Frame();
    EXPECT_GT(InkInLabel(Shot()), 200) << c.name;

    const render::TextScript script = render::TextScript::Detect(c.text);
    const std::u32string letters = render::DecodeUtf8(c.text);
    render::FontFinder finder;
    const render::FontFace face = finder.Find(Font{}, script.language, letters);
    ASSERT_FALSE(face.file.empty()) << c.name;
    const sdl::SdlPtr<TTF_Font> font(TTF_OpenFontIndex(face.file.c_str(), 20, face.index));
    ASSERT_NE(font, nullptr) << face.file;
    for (char32_t ch : letters) {
        if (ch == U' ')
            continue;
        EXPECT_TRUE(TTF_GlyphIsProvided32(font.get(), ch))
            << c.name << ": U+" << std::hex << static_cast<unsigned>(ch) << " missing in "
            << face.file;
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptTest,
                         ::testing::Values(ScriptCase{"Latin", "Nivel 12 – Élan"},
                                           ScriptCase{"Cyrillic", "Уровень 12"},
                                           ScriptCase{"Arabic", "المستوى التالي"},
                                           ScriptCase{"Japanese", "次のステージ"},
                                           ScriptCase{"Chinese", "下一关"},
                                           ScriptCase{"Korean", "다음 레벨"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextScript, PicksTheScriptThatShapesTheWholeText) {
    struct Case {
        const char* text;
        std::string script;
        bool rightToLeft;
    };
    for (const Case& c : {Case{"Play", "Latn", false}, Case{"Играть 3", "Cyrl", false},
                          Case{"العب 3", "Arab", true}, Case{"漢字とかな", "Hira", false},
                          Case{"漢字", "Hani", false}, Case{"한국어 漢字", "Hang", false}}) {
        const auto s = render::TextScript::Detect(c.text);
        EXPECT_EQ(s.iso15924, c.script) << c.text;
        EXPECT_EQ(s.rightToLeft, c.rightToLeft) << c.text;
    }
}

TEST(TextScript, RightToLeftTextKeepsNumbersAndLatinWordsReadable) {
    // The shaper reverses the whole string, so each left-to-right run is reversed first;
    // the space after a run is not part of it.
    EXPECT_EQ(render::PrepareRightToLeft(U"ج 12:30 ب"), U"ج 03:21 ب");
    EXPECT_EQ(render::PrepareRightToLeft(U"ا OK ب"), U"ا KO ب");
    EXPECT_EQ(render::PrepareRightToLeft(U"ابت"), U"ابت");
    EXPECT_EQ(render::DecodeUtf8("a\xff"), U"a\uFFFD");
    EXPECT_EQ(render::EncodeUtf8(render::DecodeUtf8("Ж漢😀")), "Ж漢😀");
}

} // namespace
} // namespace sdltest
