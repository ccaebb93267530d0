/*
 * Builds interface objects in layers. Widget and Stretched create a child with its rectangle,
 * Picture and ValueLabel add an image or text to a Widget, and the labels, titles and buttons
 * start from those and then override some of their settings. Most builders return the new
 * component, so callers can go on adjusting it after the defaults are in place.
 */
#include "scene/UiKit.h"

#include "audio/UIButtonSFX.h"
#include "localization/TranslatedText.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"

using namespace platform;

namespace UiKit {

SceneObject& MakeCanvas(Scene& scene, const std::string& name, int sortingOrder) {
    SceneObject& object = scene.CreateObject(name);
    object.AddComponent<Canvas>().sortingOrder = sortingOrder;
    object.AddComponent<RectTransform>().Stretch();
    return object;
}

RectTransform& Widget(SceneObject& parent, const std::string& name, const Place& place) {
    SceneObject& object = parent.GetScene().CreateObject(name, &parent);
    auto& rect = object.AddComponent<RectTransform>();
    // With both anchors on one point the parent's size adds nothing, so sizeDelta below is the
    // widget's whole size.
    rect.anchorMin = rect.anchorMax = place.anchor;
    rect.anchoredPosition = place.position;
    rect.sizeDelta = place.size;
    return rect;
}

RectTransform& Stretched(SceneObject& parent, const std::string& name) {
    SceneObject& object = parent.GetScene().CreateObject(name, &parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.Stretch();
    return rect;
}

Image& Picture(SceneObject& parent, const std::string& name, const Place& place, Sprite sprite,
               Color color) {
    auto& image = Widget(parent, name, place).Owner().AddComponent<Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    // Fits the picture inside its place without distortion; IconButton switches this off again for
    // backgrounds.
    image.preserveAspect = true;
    return image;
}

Text& ValueLabel(SceneObject& parent, const std::string& name, const Place& place, float fontSize,
                 Color color) {
    auto& text = Widget(parent, name, place).Owner().AddComponent<Text>();
    text.fontSize = fontSize;
    text.color = color;
    text.font.bold = true;
    return text;
}

Text& Label(SceneObject& parent, const std::string& name, const Place& place,
            const std::string& key, float fontSize, Color color) {
    Text& text = ValueLabel(parent, name, place, fontSize, color);
    // Undoes the bold set by ValueLabel; Title turns it back on after this call.
    text.font.bold = false;
    // Without a key no translation component is attached, and the text is left for the caller to
    // set.
    if (key.empty())
        return text;
    auto& translated = text.Owner().AddComponent<Localization::TranslatedText>();
    translated.key = key;
    translated.useTextFont = false;
    translated.text.Reset(&text);
    return text;
}

Text& Title(SceneObject& parent, const std::string& name, const Place& place,
            const std::string& key, float fontSize) {
    Text& text = Label(parent, name, place, key, fontSize);
    text.font.bold = true;
    return text;
}

Button& IconButton(SceneObject& parent, const std::string& name, const Place& place,
                   Sprite background, Sprite icon) {
    Image& image = Picture(parent, name, place, std::move(background));
    // The background has to fill the whole place, even when its proportions differ from the
    // picture's.
    image.preserveAspect = false;
    Button& button = image.Owner().AddComponent<Button>();
    image.Owner().AddComponent<UIButtonSFX>();
    if (icon) {
        // Measured on the shorter side so the icon fits wide and tall buttons alike: a 200 by 100
        // button gets a 62 by 62 icon.
        const float side = std::min(place.size.x, place.size.y) * 0.62f;
        Image& glyph =
            Picture(image.Owner(), "Icon", {{0.5f, 0.5f}, {0, 0}, {side, side}}, std::move(icon));
        // The Button sits on the background's object, so the icon lets the pointer through to it.
        glyph.raycastTarget = false;
    }
    return button;
}

Button& TextButton(SceneObject& parent, const std::string& name, const Place& place,
                   Sprite background, const std::string& key, float fontSize) {
    // No icon is passed, so the caption is the only thing drawn over the background.
    Button& button = IconButton(parent, name, place, std::move(background));
    Text& caption =
        Label(button.Owner(), "Caption", {{0.5f, 0.5f}, {0, 4}, place.size}, key, fontSize, PAPER);
    // The caption is as large as the button and would otherwise cover it for the pointer.
    caption.raycastTarget = false;
    return button;
}

void Frame(SceneObject& parent, const std::string& name, float thickness, Color color) {
    SceneObject& frame = Stretched(parent, name).Owner();
    struct Side {
        Vector2 anchorMin, anchorMax, pivot, size;
    };
    // Top, bottom, left and right bars. Anchors span one edge, so a size of 0 along it means the
    // parent's full length, and the pivot on that edge makes the thickness grow inwards. In a 400
    // by 300 parent with thickness 6, the top bar is 400 by 6 and the left one 6 by 300.
    const Side sides[] = {{{0, 1}, {1, 1}, {0.5f, 1}, {0, thickness}},
                          {{0, 0}, {1, 0}, {0.5f, 0}, {0, thickness}},
                          {{0, 0}, {0, 1}, {0, 0.5f}, {thickness, 0}},
                          {{1, 0}, {1, 1}, {1, 0.5f}, {thickness, 0}}};
    for (const Side& side : sides) {
        SceneObject& bar = frame.GetScene().CreateObject(name, &frame);
        auto& rect = bar.AddComponent<RectTransform>();
        rect.anchorMin = side.anchorMin;
        rect.anchorMax = side.anchorMax;
        rect.pivot = side.pivot;
        rect.sizeDelta = side.size;
        auto& image = bar.AddComponent<Image>();
        image.color = color;
        image.raycastTarget = false;
    }
}

} // namespace UiKit
