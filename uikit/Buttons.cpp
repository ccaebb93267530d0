/*
 * Builds buttons in layers: a stretched background picture carrying the Button component, then a
 * click sound, then an icon or a caption as a child object. Each richer kind calls the plainer one
 * and returns the same Button.
 */
#include "uikit/Buttons.h"

#include "audio/UIButtonSFX.h"

#include <algorithm>

using namespace platform;

namespace UiKit {

Button& PlainButton(SceneObject& parent, const std::string& name, const Place& place,
                    Sprite background) {
    Image& image = Picture(parent, name, place, std::move(background));
    image.preserveAspect = false;
    return image.Owner().AddComponent<Button>();
}

Image& Glyph(SceneObject& button, const std::string& name, float side, Sprite icon) {
    Image& glyph = Picture(button, name, {{0.5f, 0.5f}, {0, 0}, {side, side}}, std::move(icon));
    glyph.raycastTarget = false;
    return glyph;
}

Button& IconButton(SceneObject& parent, const std::string& name, const Place& place,
                   Sprite background, Sprite icon) {
    Button& button = PlainButton(parent, name, place, std::move(background));
    button.Owner().AddComponent<UIButtonSFX>();
    // Without an icon the button still gets its sound, which is what TextButton relies on. The
    // icon's side is 0.62 of the shorter edge: 37.2 on a 100 by 60 button.
    if (icon)
        Glyph(button.Owner(), "Icon", std::min(place.size.x, place.size.y) * 0.62f,
              std::move(icon));
    return button;
}

Button& TextButton(SceneObject& parent, const std::string& name, const Place& place,
                   Sprite background, const std::string& key, float fontSize) {
    Button& button = IconButton(parent, name, place, std::move(background));
    // The caption follows the button's size on every screen.
    Text& caption = Label(button.Owner(), "Caption", PILL_CAPTION, key, fontSize, PAPER);
    caption.raycastTarget = false;
    return button;
}

} // namespace UiKit
