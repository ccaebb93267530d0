#pragma once
// The world half of the game scene: camera, background, the board with its source, handle and
// cactus, the water spray, and the level and gameplay controllers.
#include "board/BoardShape.h"

namespace platform {
class Scene;
class SceneObject;
class Camera;
class SpriteRenderer;
} // namespace platform
class LevelController;
class GameplayController;
class CameraAspectFitter;
class PipesController;
class CactusController;
namespace Corvane {
class GridCursor;
}

struct World {
    platform::Camera* camera = nullptr;
    CameraAspectFitter* view = nullptr;               // fits the camera to the screen's shape
    platform::SceneObject* gameplayObjects = nullptr; // shown only while a level is on
    LevelController* levels = nullptr;
    GameplayController* gameplay = nullptr;
    PipesController* board = nullptr;
    CactusController* cactus = nullptr;
    Corvane::GridCursor* cursor = nullptr;        // the keyboard's cell cursor on the board
    platform::SpriteRenderer* hintGlow = nullptr; // over the hinted cell, hidden until a hint
};

namespace WorldBuilder {

// The board's shape (board/BoardShape.h); the cactus stands right of the last column.
constexpr int ROWS = BoardShape::ROWS;
constexpr int COLUMNS = BoardShape::COLUMNS;
constexpr float CELL = 1.25f;         // world units
constexpr float BOARD_X = -0.625f;    // centre of the board, leaving the cactus column on screen
constexpr float BOARD_Y = -0.6f;      // below centre: the top strip holds the level's labels
constexpr float VIEW_SIZE = 4.5f;     // half the visible height: 9 units for 900 reference pixels
constexpr float PANEL_MARGIN = 0.15f; // the board's panel beyond its cells, each side
// On screens narrower than 4:3, the view is as wide as the board from its left edge (5.8 units
// left of the centre) to the cactus beside its last row (6.5 right of it), with a margin.
constexpr float NARROW_HALF_WIDTH = 6.3f;
constexpr float NARROW_CENTRE_X = 0.35f;
// On screens taller than wide the board is shown turned (scene/PortraitBoard.h) below the
// gameplay menu's top strip: the level's label, the buttons, the moves and the hint beside them
// end 230 units down its canvas there.
constexpr float PORTRAIT_TOP_STRIP = 235;
// World units kept clear beside the turned board and above and below it.
constexpr platform::Vector2 PORTRAIT_MARGIN{0.25f, 0.05f};
// The packs, folders Levels/Pack1 to Levels/Pack8. The first ones are open from the start;
// each later one opens when the pack before it is finished. Pack ids stay below 10: the
// stored level keys join level id and pack id with no separator.
constexpr int PACKS = 8;
constexpr int PACKS_OPEN_AT_START = 3;
static_assert(PACKS <= 10, "pack 10 would share stored keys with pack 1");

World Build(platform::Scene& scene);

} // namespace WorldBuilder
