#pragma once
// Where a widget sits and the plain ones: canvases, rectangles, pictures, fills and outlines.
// Positions are canvas units from the anchor (y up).
#include "platform/SpriteAsset.h"
#include "platform/core/Maths.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <optional>
#include <string>

namespace UiKit {

struct Place {
    platform::Vector2 anchor{0.5f, 0.5f}; // where on the parent (0,0 bottom-left, 1,1 top-right)
    platform::Vector2 position{0, 0};
    platform::Vector2 size{100, 100};
    platform::Vector2 pivot{0.5f, 0.5f}; // the point of the widget that `position` places
    // With a second anchor the widget spans from `anchor` to `anchorMax` of its parent, and
    // `size` adds to that span (a negative size insets it).
    std::optional<platform::Vector2> anchorMax = std::nullopt;
};

// Fills the parent.
inline const Place FILL{.anchor = {0, 0}, .size = {0, 0}, .anchorMax = platform::Vector2{1, 1}};

// The game's one dark text ink: the menus and the popups write in it, so text reads the same
// on every screen.
inline const platform::Color INK{0.24f, 0.16f, 0.10f, 1};
inline const platform::Color PAPER{1.0f, 0.97f, 0.90f, 1};      // light text on buttons
inline const platform::Color WHITE{1, 1, 1, 1};                 // text over dark art
inline const platform::Color SHADE{0.10f, 0.07f, 0.05f, 0.55f}; // dims the game behind menus

// A canvas covering the screen, drawn above the world and above lower `sortingOrder`s.
platform::SceneObject& MakeCanvas(platform::Scene& scene, const std::string& name,
                                  int sortingOrder);

// Lays out an object that already exists (the root of a template, say).
platform::RectTransform& PlaceOn(platform::SceneObject& object, const Place& place);

platform::RectTransform& Widget(platform::SceneObject& parent, const std::string& name,
                                const Place& place);
// Fills its parent.
platform::RectTransform& Stretched(platform::SceneObject& parent, const std::string& name);

// A picture fitted into its rectangle, keeping its proportions.
platform::Image& Picture(platform::SceneObject& parent, const std::string& name, const Place& place,
                         platform::Sprite sprite, platform::Color color = WHITE);

// A picture stretched over its parent, or a plain fill of `color` without one; it catches the
// pointer, which is how panels keep taps from what lies below.
platform::Image& Backdrop(platform::SceneObject& parent, const std::string& name,
                          platform::Sprite sprite, platform::Color color = WHITE);

// A rectangular outline just inside its parent's rectangle, `thickness` canvas units wide;
// it catches no pointer.
void Frame(platform::SceneObject& parent, const std::string& name, float thickness,
           platform::Color color);

} // namespace UiKit
