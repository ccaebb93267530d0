#pragma once
// On a screen taller than wide (a phone held upright) the board is shown a quarter turn
// clockwise, its long side down the screen: the tap, which turns with the board, at the top and
// the cactus, standing upright, under the last cell with the spray falling on it. Only the view
// turns: the level, its rules and its moves stay as they are, and the grid's conversions turn
// with the board's object, so taps, the cursor, the hover and the pieces follow. The turn is
// applied when the scene starts and whenever the screen turns, mid-level too.
#include "platform/core/Maths.h"
#include "platform/core/Rect.h"

namespace platform {
class SceneObject;
class SpriteRenderer;
class ParticleEmitter;
} // namespace platform
class OrientationLayout;

namespace PortraitBoard {

constexpr float TURN = -90; // degrees: clockwise, so the tap's corner comes to the top
// The cactus is smaller upright, so that the board's cells stay large on a 9:16 phone.
constexpr float CACTUS_CELLS = 1.2f;

struct Parts {
    platform::SceneObject& board; // the object of the Grid, turned about its own place
    platform::SpriteRenderer& cactus;
    platform::ParticleEmitter& spray;
};

// Adds the turn to `layout`; where the parts stand now is where they stand in landscape.
void Follow(OrientationLayout& layout, const Parts& parts);

// The world box that the turned board with its tap and the cactus take, for the camera to
// frame on upright screens.
platform::Rect Frame();

} // namespace PortraitBoard
