#pragma once
// Small builders for the interface: what an editor's "create panel / label / button" would
// make, with this game's look. Positions are canvas units from the anchor (y up).
#include "platform/SpriteAsset.h"
#include "platform/core/Maths.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/Palette.h"

#include <string>

namespace UiKit {

struct Place {
    platform::Vector2 anchor{0.5f, 0.5f}; // where on the parent (0,0 bottom-left, 1,1 top-right)
    platform::Vector2 position{0, 0};
    platform::Vector2 size{100, 100};
};

using Palette::INK;
inline const platform::Color PAPER{1.0f, 0.97f, 0.90f, 1};      // light text on buttons
inline const platform::Color SHADE{0.10f, 0.07f, 0.05f, 0.55f}; // dims the game behind menus

// A canvas covering the screen, drawn above the world and above lower `sortingOrder`s.
platform::SceneObject& MakeCanvas(platform::Scene& scene, const std::string& name,
                                  int sortingOrder);

platform::RectTransform& Widget(platform::SceneObject& parent, const std::string& name,
                                const Place& place);
// Fills its parent.
platform::RectTransform& Stretched(platform::SceneObject& parent, const std::string& name);

platform::Image& Picture(platform::SceneObject& parent, const std::string& name, const Place& place,
                         platform::Sprite sprite, platform::Color color = {1, 1, 1, 1});

// A label showing the translation of `key` in regular weight; with no key, a plain label.
platform::Text& Label(platform::SceneObject& parent, const std::string& name, const Place& place,
                      const std::string& key, float fontSize, platform::Color color = INK);

// A translated title: the titles of screens, panels and popups share one weight, bold.
platform::Text& Title(platform::SceneObject& parent, const std::string& name, const Place& place,
                      const std::string& key, float fontSize);

// A plain label whose text the game sets (numbers, formatted lines).
platform::Text& ValueLabel(platform::SceneObject& parent, const std::string& name,
                           const Place& place, float fontSize, platform::Color color = INK);

// A button with a background picture and, optionally, an icon on it; clicks make the click
// sound.
platform::Button& IconButton(platform::SceneObject& parent, const std::string& name,
                             const Place& place, platform::Sprite background,
                             platform::Sprite icon = nullptr);

// A button with a translated caption (a plain one with no key).
platform::Button& TextButton(platform::SceneObject& parent, const std::string& name,
                             const Place& place, platform::Sprite background,
                             const std::string& key, float fontSize = 44);

// A rectangular outline just inside its parent's rectangle, `thickness` canvas units wide;
// it catches no pointer.
void Frame(platform::SceneObject& parent, const std::string& name, float thickness,
           platform::Color color);

} // namespace UiKit
