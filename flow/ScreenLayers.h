#pragma once
// Which interface layer is on top: popups and adverts lie on canvases drawn above the menus,
// and while one of them covers the screen the menus and the board take no input of their own.
#include "platform/core/Maths.h"

namespace platform {
class Canvas;
class Scene;
class SceneObject;
} // namespace platform

namespace ScreenLayers {

// The nearest canvas at or above the object; nullptr outside any canvas.
const platform::Canvas* CanvasOf(const platform::SceneObject& object);

// Whether the topmost interface element at the centre of the screen lies on a canvas drawn
// above `sortingOrder`.
bool CoveredAbove(const platform::Scene& scene, platform::Vector2Int screen, int sortingOrder);

} // namespace ScreenLayers
