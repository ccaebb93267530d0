/*
 * Each frame, Update turns the board keys into moves of m_cell or into a call of GridInput's
 * OnTap, then places the cursor and hover pictures. Live decides first whether the board may
 * react, and Move relies on that test having found a Grid. Cells are (row, column) while
 * MatrixSize is (columns, rows), so bounds here compare x with size.y and y with size.x. m_shown
 * outlasts a disabled grid or component, so the cursor comes back where it was.
 */
#include "board/GridCursor.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/EventSystem.h"

#include <algorithm>

using namespace platform;

namespace Corvane {

namespace {

void Show(const Ref<SpriteRenderer>& picture, bool shown) {
    if (SpriteRenderer* p = picture.Get(); p != nullptr && p->Owner().ActiveSelf() != shown)
        p->Owner().SetActive(shown);
}

// The keys move the cursor the way they point on the screen, however the board is turned.
const struct {
    std::initializer_list<const char*> keys;
    Vector3 way; // on the screen, y up
} MOVES[] = {{{"Up", "W"}, {0, 1, 0}},
             {{"Down", "S"}, {0, -1, 0}},
             {{"Left", "A"}, {-1, 0, 0}},
             {{"Right", "D"}, {1, 0, 0}}};

} // namespace

GridInput* GridCursor::Input() const {
    return GetComponent<GridInput>();
}

// The camera is chosen as GridInput chooses it, so hover and hit tests see the board as a tap
// does.
Camera* GridCursor::View() const {
    GridInput* input = Input();
    return input && input->camera ? input->camera.Get() : Camera::Main();
}

// Projects the cell's centre point to the screen and asks what the event system hits there. With
// no event system, camera or grid, nothing counts as covering the cell.
bool GridCursor::OverInterface(Vector2Int cell) const {
    EventSystem* events = EventSystem::Current();
    Camera* view = View();
    auto* grid = GetComponent<Grid>();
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
    // A board of 5 rows and 8 columns has size {8, 5}, so the cell tested is row 2, column 4.
    return !OverInterface({size.y / 2, size.x / 2});
}

void GridCursor::Move(Vector3 way) {
    const auto* grid = GetComponent<Grid>();
    // Of the four neighbouring cells, the one lying most nearly that way on the screen.
    const Vector3 here = grid->IndexToWorldPosition(m_cell);
    Vector2Int step{0, 0};
    // Starting at 0 with a strict comparison rules out neighbours lying sideways or backwards; on
    // a tie the earlier one stays.
    float best = 0;
    for (const Vector2Int next :
         {Vector2Int{-1, 0}, Vector2Int{1, 0}, Vector2Int{0, -1}, Vector2Int{0, 1}}) {
        const Vector3 towards = grid->IndexToWorldPosition(m_cell + next) - here;
        // Both vectors have length 1, so this is the cosine of the angle between them. Where rows
        // run down the screen, the step {1, 0} gives 1 for "Down" and wins.
        const float along = glm::dot(glm::normalize(Vector3{towards.x, towards.y, 0}), way);
        if (along > best) {
            best = along;
            step = next;
        }
    }
    const Vector2Int size = grid->MatrixSize(); // columns, rows
    // At an edge the cursor stays put: row 4 + 1 on 5 rows clamps back to 4. The inner max keeps
    // the upper bound from falling below 0 on an empty grid, which std::clamp does not allow.
    m_cell = {std::clamp(m_cell.x + step.x, 0, std::max(0, size.y - 1)),
              std::clamp(m_cell.y + step.y, 0, std::max(0, size.x - 1))};
}

void GridCursor::Place(SpriteRenderer& picture, Vector2Int cell) const {
    picture.Owner().SetPosition(GetComponent<Grid>()->IndexToWorldPosition(cell));
}

void GridCursor::Update() {
    const platform::Input& keys = GetEngine().GetInput();
    // Comes before the keys, so a key in the same frame as a press brings the cursor out again.
    if (keys.pointerPressed)
        m_shown = false;
    const bool boardKey =
        keys.AnyKeyDown({"Up", "Down", "Left", "Right", "W", "A", "S", "D", "Space", "Enter"});
    const bool hovering = keys.pointerHovers && !keys.pointerHeld;
    // The hit tests are for a key or a resting mouse; other frames only keep the cursor shown.
    const bool live = (boardKey || hovering) && Live();
    if (live && boardKey) {
        // There is no break, so two directions pressed in one frame both count; on a hidden cursor
        // the first shows it and the second moves it.
        for (const auto& move : MOVES)
            if (keys.AnyKeyDown(move.keys)) {
                // The first key only brings the cursor out where it was.
                if (m_shown)
                    Move(move.way);
                m_shown = true;
            }
        if (keys.AnyKeyDown({"Space", "Enter"})) {
            m_shown = true;
            // Live tested only the middle of the board, and something may still cover the cursor's
            // own cell.
            if (!OverInterface(m_cell))
                Input()->OnTap.Invoke(m_cell);
        }
    }
    if (SpriteRenderer* picture = cursor.Get())
        Place(*picture, m_cell);
    // Does not depend on live, which is false on frames without a key or a resting mouse and would
    // make the cursor flicker.
    Show(cursor, m_shown && GetComponent<Grid>()->IsActiveAndEnabled());
    UpdateHover(live);
}

void GridCursor::UpdateHover(bool live) {
    SpriteRenderer* picture = hover.Get();
    if (picture == nullptr)
        return;
    const platform::Input& input = GetEngine().GetInput();
    Camera* view = View();
    // live can be true because of a key alone, so the pointer is tested again here.
    bool shown = live && input.pointerHovers && !input.pointerHeld && view != nullptr;
    if (shown) {
        auto* grid = GetComponent<Grid>();
        const Vector2Int cell = grid->WorldSpaceToIndex(
            view->ScreenToWorldPoint({input.pointerPosition.x, input.pointerPosition.y, 0}));
        const Vector2Int size = grid->MatrixSize();
        // The pointer may lie off the board, so the index is checked before use: with size {8, 5},
        // cell {4, 7} passes and {5, 0} does not.
        shown = cell.x >= 0 && cell.y >= 0 && cell.x < size.y && cell.y < size.x &&
                EventSystem::Current() != nullptr &&
                EventSystem::Current()->RaycastAll(input.pointerPosition).empty();
        if (shown)
            Place(*picture, cell);
    }
    Show(hover, shown);
}

// Update no longer runs to hide the pictures, so they are switched off here.
void GridCursor::OnDisable() {
    Show(cursor, false);
    Show(hover, false);
}

} // namespace Corvane
