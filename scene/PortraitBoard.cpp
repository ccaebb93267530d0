#include "scene/PortraitBoard.h"

#include "platform/ParticleEmitter.h"
#include "platform/SpriteRenderer.h"
#include "platform/core/SceneObject.h"
#include "presentation/OrientationLayout.h"
#include "scene/WorldBuilder.h"

#include <algorithm>

using namespace platform;
using namespace WorldBuilder;

namespace PortraitBoard {

namespace {

const Vector3 BOARD_CENTRE{BOARD_X, BOARD_Y, 0};

// A point of the landscape board as it stands once the board is turned.
Vector3 Turned(Vector3 point) {
    return BOARD_CENTRE + Rotation::FromEulerZ(TURN) * (point - BOARD_CENTRE);
}

// Where the water leaves the last cell for the cactus, on the turned board: its lower edge.
Vector3 Exit() {
    const float right = BOARD_X + CELL * COLUMNS * 0.5f;
    const float lastRow = BOARD_Y + CELL * ROWS * 0.5f - CELL * (float(ROWS) - 0.5f);
    return Turned({right, lastRow, 0});
}

// The cactus's place and size upright: under the exit, its picture's clear top over the
// board's rim.
struct Placement {
    Vector3 position;
    Vector2 size;
};

Placement Cactus() {
    const float side = CELL * CACTUS_CELLS;
    const Vector3 exit = Exit();
    return {{exit.x, exit.y - side * 0.5f, 0}, {side, side}};
}

// The spray as it is set; the turned board has its own.
struct Spray {
    Vector3 position;
    float angle, spread, speedMin, speedMax, lifetime;

    static Spray Of(const ParticleEmitter& spray) {
        return {spray.Owner().Position(), spray.angle,    spray.spread,
                spray.speedMin,           spray.speedMax, spray.lifetime};
    }
    void Apply(ParticleEmitter& spray) const {
        spray.Owner().SetPosition(position);
        spray.angle = angle;
        spray.spread = spread;
        spray.speedMin = speedMin;
        spray.speedMax = speedMax;
        spray.lifetime = lifetime;
    }
};

// Out of the exit and down over the cactus, a shower rather than a fountain: there is no room
// beside the turned board for the arc.
Spray PortraitSpray() {
    return {Exit(), -90, 80, 0.4f, 1.4f, 0.55f};
}

} // namespace

void Follow(OrientationLayout& layout, const Parts& parts) {
    const Placement cactusLandscape{parts.cactus.Owner().Position(), parts.cactus.Size()};
    const Spray sprayLandscape = Spray::Of(parts.spray);
    layout.Add([&board = parts.board, &cactus = parts.cactus, &spray = parts.spray, cactusLandscape,
                sprayLandscape](bool portrait) {
        board.SetLocalRotation(Rotation::FromEulerZ(portrait ? TURN : 0));
        const Placement place = portrait ? Cactus() : cactusLandscape;
        cactus.Owner().SetPosition(place.position);
        cactus.SetSize(place.size);
        (portrait ? PortraitSpray() : sprayLandscape).Apply(spray);
    });
}

Rect Frame() {
    // The board's panel turned: its rows across the screen, its columns down.
    const float halfWidth = CELL * ROWS * 0.5f + PANEL_MARGIN;
    const float halfHeight = CELL * COLUMNS * 0.5f + PANEL_MARGIN;
    const Placement cactus = Cactus();
    const float left = std::min(BOARD_X - halfWidth, cactus.position.x - cactus.size.x * 0.5f);
    const float right = std::max(BOARD_X + halfWidth, cactus.position.x + cactus.size.x * 0.5f);
    const float bottom = cactus.position.y - cactus.size.y * 0.5f;
    const float top = BOARD_Y + halfHeight;
    return {left, bottom, right - left, top - bottom};
}

} // namespace PortraitBoard
