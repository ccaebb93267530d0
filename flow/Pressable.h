#pragma once
// What a player can press now: a button that is shown, interactable, on the screen and on top
// at its centre (not under a popup, a panel or the edge of a scroll view). The keyboard focus
// and the scripted runs both go by it.
#include "platform/core/Maths.h"

#include <optional>
#include <vector>

namespace platform {
class Button;
class Scene;
} // namespace platform

namespace Pressable {

// The button a tap at `point` (screen pixels) would reach: the top element under it, or its
// nearest parent that is a button.
platform::Button* ButtonAt(const platform::Scene& scene, platform::Vector2 point,
                           platform::Vector2Int screen);

// The centre of the button in screen pixels, when a tap there would press it now.
std::optional<platform::Vector2> PressPoint(const platform::Scene& scene, platform::Button& button,
                                            platform::Vector2Int screen);

// Every button that can be pressed now, in scene order.
std::vector<platform::Button*> Buttons(const platform::Scene& scene, platform::Vector2Int screen);

} // namespace Pressable
