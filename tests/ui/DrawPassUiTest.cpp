/*
 * Builds small widget trees and checks the draw commands that the UI pass makes from them, as data
 * and without painting anything. Widgets are laid out in canvas units, while the commands carry
 * screen pixels, so most expected numbers are a canvas value times the scale of 1.2. The tests
 * also pin down the order of the commands, which objects yield none, and how button tints and
 * parent scales reach the things on a button. The list is a snapshot: after a change to the scene
 * it has to be built again.
 */
#include "UiFixture.h"

#include "platform/DrawPassUi.h"
#include "platform/core/Scene.h"

namespace uitest {
namespace {

class DrawPassUiTest : public UiFixture {
protected:
    DrawPassUiTest() : UiFixture({2400, 1080}) {} // scale 1.2, canvas 2000 × 900

    DrawList Draw() {
        DrawList list;
        AppendUiCommands(scene(), screen(), list);
        return list;
    }
    // Returns the first match as a pointer into the caller's list, so it is valid only as long as
    // that list. With a temporary from Draw() it has to be used within the same expression.
    const DrawCommand* Find(const DrawList& list, const std::string& name) {
        for (const auto& cmd : list.commands)
            if (cmd.objectName == name)
                return &cmd;
        return nullptr;
    }
    // Every kind of command has a colour; a missing object reads as transparent black.
    Color ColorOf(const DrawList& list, const std::string& name) {
        const DrawCommand* command = Find(list, name);
        return command ? std::visit([](const auto& shape) { return shape.color; }, command->shape)
                       : Color{0, 0, 0, 0};
    }
    std::vector<std::string> Names(const DrawList& list) {
        std::vector<std::string> out;
        for (const auto& cmd : list.commands)
            out.push_back(cmd.objectName);
        return out;
    }
};

TEST_F(DrawPassUiTest, WidgetsBecomeCommandsInScreenPixels) {
    Image& back = Panel("Back", nullptr, {200, 100}); // canvas (900, 400, 200, 100)
    back.color = {1, 0, 0, 1};
    auto icon = std::make_shared<SpriteAsset>();
    icon->width = 50;
    icon->height = 100;
    Image& picture = Panel("Icon", nullptr, {200, 100});
    picture.sprite = icon;
    picture.preserveAspect = true;
    Text& label = Widget("Label", nullptr, {200, 100}).Owner().AddComponent<Text>();
    label.text = "Hello";
    label.horizontal = Text::Align::Start;

    const DrawList list = Draw();
    ASSERT_EQ(Names(list), (std::vector<std::string>{"Back", "Icon", "Label"}));
    const auto* fill = std::get_if<FillCommand>(&list.commands[0].shape);
    ASSERT_NE(fill, nullptr) << "an image without a picture is a plain fill";
    EXPECT_EQ(fill->color, back.color);
    EXPECT_NEAR(fill->dest.x, 1080, 1e-3f);
    // Canvas y counts upwards and screen y downwards: (900 - 500) × 1.2 = 480.
    EXPECT_NEAR(fill->dest.y, 480, 1e-3f); // the top edge, y = 500 on the canvas
    EXPECT_NEAR(fill->dest.width, 240, 1e-3f);
    EXPECT_NEAR(fill->dest.height, 120, 1e-3f);
    EXPECT_FALSE(list.commands[0].clipped);

    // A tall picture fitted into a wide box: full height, centred across.
    const auto* sprite = std::get_if<SpriteCommand>(&list.commands[1].shape);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->sprite, icon);
    // The box is 240 × 120 pixels and the picture is half as wide as it is high, so it is drawn 60
    // wide. The middle of the screen is at 1200, which puts its left edge at 1170.
    EXPECT_NEAR(sprite->dest.x, 1200 - 30, 1e-3f);
    EXPECT_NEAR(sprite->dest.width, 60, 1e-3f);
    EXPECT_NEAR(sprite->dest.height, 120, 1e-3f);

    const auto* text = std::get_if<TextCommand>(&list.commands[2].shape);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "Hello");
    // The label never sets a font size, so 40 is the default of Text; a change of that default
    // shows up here.
    EXPECT_FLOAT_EQ(text->fontPixels, 40 * 1.2f);
    EXPECT_EQ(text->horizontal, Text::Align::Start);
}

TEST_F(DrawPassUiTest, OrderFollowsCanvasesThenHierarchyAndSkipsWhatIsOff) {
    SceneObject& top = scene().CreateObject("TopCanvas");
    // Toast is created before the other panels but is expected last, so the sorting order of the
    // canvas has to win over creation order.
    top.AddComponent<Canvas>().sortingOrder = 2;
    Panel("Toast", &top, {10, 10});
    Image& parent = Panel("Parent", nullptr, {100, 100});
    Panel("Child", &parent.Owner(), {50, 50});
    Panel("Sibling", nullptr, {100, 100});
    Panel("Hidden", &parent.Owner(), {50, 50}).Owner().SetActive(false);
    Panel("Disabled", nullptr, {50, 50}).SetEnabled(false);
    Panel("Clear", nullptr, {50, 50}).color = {1, 1, 1, 0};
    // InPopup is active, opaque and unscaled itself; only the zero scale of its parent keeps it
    // out of the list.
    Widget("Popup", nullptr, {100, 100}).Owner().SetLocalScale({0, 0, 1});
    Panel("InPopup", scene().FindObject("Canvas")->FindChild("Popup"), {50, 50});

    EXPECT_EQ(Names(Draw()), (std::vector<std::string>{"Parent", "Child", "Sibling", "Toast"}));
    // Child stays active itself but has to vanish with its parent.
    parent.Owner().SetActive(false);
    EXPECT_EQ(Names(Draw()), (std::vector<std::string>{"Sibling", "Toast"}));
}

TEST_F(DrawPassUiTest, APressedButtonIsTintedAndScaledLabelsShrink) {
    Button& button = MakeButton("Button", nullptr, {200, 100});
    button.pressedTint = {0.5f, 0.5f, 0.5f, 1};
    Text& label = Widget("Label", &button.Owner(), {200, 100}).Owner().AddComponent<Text>();
    label.text = "Go";
    label.fontSize = 50;

    // The pointer position is in canvas units. Read as pixels, x = 1000 would miss the button,
    // whose left edge is at 900 × 1.2 = 1080.
    Press({1000, 450});
    EXPECT_EQ(ColorOf(Draw(), "Button"), (Color{0.5f, 0.5f, 0.5f, 1}));
    Release();
    EXPECT_EQ(ColorOf(Draw(), "Button"), (Color{1, 1, 1, 1}));

    button.Owner().SetLocalScale({0.5f, 0.5f, 1});
    // The label's own scale is untouched; the half comes from the button above it: 50 × 1.2 × 0.5
    // = 30 pixels.
    EXPECT_FLOAT_EQ(std::get<TextCommand>(Find(Draw(), "Label")->shape).fontPixels,
                    50 * 1.2f * 0.5f);
}

// A button that cannot be pressed is dimmed with everything on it; a pressable one beside it
// is not.
TEST_F(DrawPassUiTest, AButtonThatCannotBePressedIsDimmedWithItsCaption) {
    Button& shut = MakeButton("Shut", nullptr, {200, 100});
    shut.disabledTint = {0.5f, 0.5f, 0.5f, 0.5f};
    Text& caption = Widget("Caption", &shut.Owner(), {200, 100}).Owner().AddComponent<Text>();
    caption.text = "Restart";
    // With a white caption the expected colour is the tint itself, alpha included.
    caption.color = {1, 1, 1, 1};
    MakeButton("Open", nullptr, {200, 100});

    shut.interactable = false;
    const DrawList dimmed = Draw();
    EXPECT_EQ(ColorOf(dimmed, "Shut"), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(ColorOf(dimmed, "Caption"), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(ColorOf(dimmed, "Open"), (Color{1, 1, 1, 1}));
    // The caption has to return to its own white, so dimming may not leave a lasting change in its
    // colour.
    shut.interactable = true;
    EXPECT_EQ(ColorOf(Draw(), "Caption"), (Color{1, 1, 1, 1}));
}

} // namespace
} // namespace uitest
