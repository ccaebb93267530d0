#pragma once
// Buttons with this game's look: a background picture with an icon or a caption on it.
#include "platform/ui/Button.h"
#include "uikit/Labels.h"
#include "uikit/Layout.h"

#include <string>

namespace UiKit {

// Where a caption sits on a pill-shaped button: on its flat, clear of the rounded ends and of
// the gloss and the lip, so that a long caption is set smaller before it wraps.
inline const Place PILL_CAPTION{
    .anchor = {0, 0}, .position = {0, 4}, .size = {-48, -28}, .anchorMax = platform::Vector2{1, 1}};

// A button with a background picture that makes no sound of its own: for buttons whose
// actions decide when to click (a popup's, the advert's).
platform::Button& PlainButton(platform::SceneObject& parent, const std::string& name,
                              const Place& place, platform::Sprite background);

// A picture centred on a button, `side` units square, that leaves the taps to the button.
platform::Image& Glyph(platform::SceneObject& button, const std::string& name, float side,
                       platform::Sprite icon);

// A button with a background picture and, optionally, an icon "Icon" on it; clicks make the
// click sound.
platform::Button& IconButton(platform::SceneObject& parent, const std::string& name,
                             const Place& place, platform::Sprite background,
                             platform::Sprite icon = nullptr);

// A clicking button with a translated caption "Caption" (a plain one with no key) on its flat.
platform::Button& TextButton(platform::SceneObject& parent, const std::string& name,
                             const Place& place, platform::Sprite background,
                             const std::string& key, float fontSize = 44);

} // namespace UiKit
