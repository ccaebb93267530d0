#pragma once
// Turns the held primary pointer over the board into a cell index, every frame, for the
// listeners of OnTap. Lives on the same object as the Grid it serves.
#include "board/Grid.h"
#include "platform/Camera.h"
#include "platform/core/Event.h"

namespace Corvane {

using InputEvent = platform::Event<platform::Vector2Int>;

class GridInput : public platform::Component {
public:
    // Listeners get the cell index (row, column) under the pointer; it may lie off the grid.
    InputEvent OnTap;
    // Editor-set: the orthographic camera showing the board. When unset, the scene's first
    // camera is used.
    platform::Ref<platform::Camera> camera;

protected:
    void Update() override;

private:
    Corvane::Grid* Grid();
    platform::Ref<Corvane::Grid> m_Grid;
};

} // namespace Corvane
