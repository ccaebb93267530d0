/*
 * Moves a cell cursor by key, taps the cell under it and highlights the cell under a resting
 * mouse. Each Update first lets a pointer press hide the cursor, then asks Live whether the board
 * may react, applies the keys, and finally places and shows both pictures. Live also vouches that
 * the Grid and GridInput exist, which is why the steps behind it use them without asking again.
 */
#include "board/GridCursor.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/EventSystem.h"

#include <algorithm>

using namespace platform;

namespace Corvane {

namespace {

// Called every frame, so it touches the object only when its state has to change.
void Show(const Ref<SpriteRenderer>& picture, bool shown) {
    if (SpriteRenderer* p = picture.Get(); p != nullptr && p->Owner().ActiveSelf() != shown)
        p->Owner().SetActive(shown);
}

// Rows run down the board: Up is one row less.
const struct {
    std::initializer_list<const char*> keys;
    Vector2Int step;
} MOVES[] = {{{"Up", "W"}, {-1, 0}},
             {{"Down", "S"}, {1, 0}},
             {{"Left", "A"}, {0, -1}},
             {{"Right", "D"}, {0, 1}}};

} // namespace

GridInput* GridCursor::Input() const {
    return GetComponent<GridInput>();
}

// The same choice of camera as GridInput makes, so that hover and tap agree on the cell.
Camera* GridCursor::View() const {
    GridInput* input = Input();
    return input && input->camera ? input->camera.Get() : Camera::Main();
}

bool GridCursor::OverInterface(Vector2Int cell) const {
    EventSystem* events = EventSystem::Current();
    Camera* view = View();
    auto* grid = GetComponent<Grid>();
    // Without an event system or a camera nothing can be found to cover the cell, so the keys keep
    // working.
    if (events == nullptr || view == nullptr || grid == nullptr)
        return false;
    return !events->RaycastAll(view->WorldToScreenPoint(grid->IndexToWorldPosition(cell))).empty();
}

bool GridCursor::Live() const {
    auto* grid = GetComponent<Grid>();
    GridInput* input = Input();
    if (grid == nullptr || !grid->IsActiveAndEnabled() || input == nullptr ||
        !input->IsActiveAndEnabled() || !input->OnTap.HasListeners())
        return false;
    const Vector2Int size = grid->MatrixSize();
    // The matrix size is (columns, rows) and a cell (row, column), hence the swap: 8 columns and 5
    // rows give cell (2, 4).
    return !OverInterface({size.y / 2, size.x / 2});
}

void GridCursor::Move(Vector2Int step) {
    const Vector2Int size = GetComponent<Grid>()->MatrixSize(); // columns, rows
    // With 5 rows and 8 columns the row stays in 0 to 4 and the column in 0 to 7. The inner max
    // keeps the upper bound from falling below the lower one on an empty grid, which std::clamp
    // does not allow.
    m_cell = {std::clamp(m_cell.x + step.x, 0, std::max(0, size.y - 1)),
              std::clamp(m_cell.y + step.y, 0, std::max(0, size.x - 1))};
}

void GridCursor::Place(SpriteRenderer& picture, Vector2Int cell) const {
    picture.Owner().SetPosition(GetComponent<Grid>()->IndexToWorldPosition(cell));
}

void GridCursor::Update() {
    const platform::Input& keys = GetEngine().GetInput();
    if (keys.pointerPressed)
        m_shown = false;
    const bool boardKey =
        keys.AnyKeyDown({"Up", "Down", "Left", "Right", "W", "A", "S", "D", "Space", "Enter"});
    const bool hovering = keys.pointerHovers && !keys.pointerHeld;
    // The hit tests are for a key or a resting mouse; other frames only keep the cursor shown.
    const bool live = (boardKey || hovering) && Live();
    if (live && boardKey) {
        for (const auto& move : MOVES)
            if (keys.AnyKeyDown(move.keys)) {
                // The first key only brings the cursor out where it was.
                if (m_shown)
                    Move(move.step);
                m_shown = true;
            }
        // Unlike the arrows, these act at once even when the cursor was hidden.
        if (keys.AnyKeyDown({"Space", "Enter"})) {
            m_shown = true;
            // Live tested only the middle of the board; an interface element may still cover this
            // cell.
            if (!OverInterface(m_cell))
                Input()->OnTap.Invoke(m_cell);
        }
    }
    if (SpriteRenderer* picture = cursor.Get())
        Place(*picture, m_cell);
    // A disabled grid hides the picture but leaves m_shown set, so the cursor returns along with
    // the grid.
    Show(cursor, m_shown && GetComponent<Grid>()->IsActiveAndEnabled());
    UpdateHover(live);
}

void GridCursor::UpdateHover(bool live) {
    SpriteRenderer* picture = hover.Get();
    if (picture == nullptr)
        return;
    const platform::Input& input = GetEngine().GetInput();
    Camera* view = View();
    // The pointer is asked about again because a key press alone can make `live` true.
    bool shown = live && input.pointerHovers && !input.pointerHeld && view != nullptr;
    if (shown) {
        auto* grid = GetComponent<Grid>();
        const Vector2Int cell = grid->WorldSpaceToIndex(
            view->ScreenToWorldPoint({input.pointerPosition.x, input.pointerPosition.y, 0}));
        const Vector2Int size = grid->MatrixSize();
        // A mouse beside the board gives an index off the grid, and one over an interface element
        // belongs to that element; neither gets a highlight.
        shown = cell.x >= 0 && cell.y >= 0 && cell.x < size.y && cell.y < size.x &&
                EventSystem::Current() != nullptr &&
                EventSystem::Current()->RaycastAll(input.pointerPosition).empty();
        if (shown)
            Place(*picture, cell);
    }
    Show(hover, shown);
}

// m_shown is kept, so a cursor that was out comes back at the next Update after enabling.
void GridCursor::OnDisable() {
    Show(cursor, false);
    Show(hover, false);
}

} // namespace Corvane
