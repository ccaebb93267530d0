/*
 * Creates interface objects and positions them. Widget makes a child in its parent's scene and
 * PlaceOn turns a Place into a RectTransform; the pictures, fills and outlines here all pass
 * through that pair, then add an Image to the resulting object. MakeCanvas stands apart, making an
 * object with no parent given for the others to build under.
 */
#include "uikit/Layout.h"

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

RectTransform& PlaceOn(SceneObject& object, const Place& place) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = place.anchor;
    // With no second anchor the two coincide and `size` is the actual size. With one, it adds to
    // the span: across an 800-unit parent, anchors 0 to 1 and a width of -40 give 760.
    rect.anchorMax = place.anchorMax.value_or(place.anchor);
    rect.pivot = place.pivot;
    rect.anchoredPosition = place.position;
    rect.sizeDelta = place.size;
    return rect;
}

RectTransform& Widget(SceneObject& parent, const std::string& name, const Place& place) {
    return PlaceOn(parent.GetScene().CreateObject(name, &parent), place);
}

RectTransform& Stretched(SceneObject& parent, const std::string& name) {
    return Widget(parent, name, FILL);
}

Image& Picture(SceneObject& parent, const std::string& name, const Place& place, Sprite sprite,
               Color color) {
    auto& image = Widget(parent, name, place).Owner().AddComponent<Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    image.preserveAspect = true;
    return image;
}

Image& Backdrop(SceneObject& parent, const std::string& name, Sprite sprite, Color color) {
    Image& image = Picture(parent, name, FILL, std::move(sprite), color);
    image.preserveAspect = false;
    return image;
}

void Frame(SceneObject& parent, const std::string& name, float thickness, Color color) {
    SceneObject& frame = Stretched(parent, name).Owner();
    // Each strip spans one side through its anchors, adding 0 along it and `thickness` across it.
    // The pivot sits on that same edge, so the strip grows inward: at thickness 4, the top one
    // covers the parent's uppermost 4 units.
    const Place sides[] = {
        {.anchor = {0, 1}, .size = {0, thickness}, .pivot = {0.5f, 1}, .anchorMax = Vector2{1, 1}},
        {.anchor = {0, 0}, .size = {0, thickness}, .pivot = {0.5f, 0}, .anchorMax = Vector2{1, 0}},
        {.anchor = {0, 0}, .size = {thickness, 0}, .pivot = {0, 0.5f}, .anchorMax = Vector2{0, 1}},
        {.anchor = {1, 0}, .size = {thickness, 0}, .pivot = {1, 0.5f}, .anchorMax = Vector2{1, 1}}};
    for (const Place& side : sides) {
        auto& image = Widget(frame, name, side).Owner().AddComponent<Image>();
        image.color = color;
        image.raycastTarget = false;
    }
}

} // namespace UiKit
