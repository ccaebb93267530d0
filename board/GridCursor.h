#pragma once
// The keyboard's way onto the board: a cell cursor that the arrow keys (or W, A, S, D) move
// the way they point on the screen, on a board shown turned too, and Space or Enter turns the
// piece under it by handing the cell to GridInput's listeners, the same road a tap takes, at
// the same cost. Beside it, the cell under a resting mouse shows a soft highlight. Lives on
// the object of the Grid and GridInput it serves.
#include "board/GridInput.h"
#include "platform/SpriteRenderer.h"
#include "platform/core/Component.h"

namespace Corvane {

class GridCursor : public platform::Component {
public:
    // Editor-set: the cursor's picture and the hover highlight, both hidden until used.
    platform::Ref<platform::SpriteRenderer> cursor;
    platform::Ref<platform::SpriteRenderer> hover;
    // Where the cursor starts; it stays where the player left it from level to level.
    platform::Vector2Int startCell{0, 0};

    platform::Vector2Int Cell() const { return m_cell; }
    // The cursor shows from the first board key until the pointer is pressed.
    bool Shown() const { return m_shown; }
    // Whether the board takes the keys now: the grid is on and listened to, and no interface
    // element (a popup, the pause menu) lies over the middle of the board.
    bool Live() const;

protected:
    void Awake() override { m_cell = startCell; }
    void Update() override;
    void OnDisable() override;

private:
    GridInput* Input() const;
    platform::Camera* View() const;
    bool OverInterface(platform::Vector2Int cell) const;
    void Move(platform::Vector3 way);
    void UpdateHover(bool live);
    void Place(platform::SpriteRenderer& picture, platform::Vector2Int cell) const;

    platform::Vector2Int m_cell{0, 0};
    bool m_shown = false;
};

} // namespace Corvane
