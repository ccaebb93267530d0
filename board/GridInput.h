#pragma once
// Turns a press of the primary pointer on the board into a cell index for the listeners of
// OnTap: one tap per press, the cell under the press. Holding the pointer never repeats, and
// sliding it onto other cells sends nothing more, so a resting finger or a swipe costs no
// moves. Lives on the same object as the Grid it serves.
#include "board/Grid.h"
#include "platform/Camera.h"
#include "platform/core/Event.h"

namespace Corvane {

using InputEvent = platform::Event<platform::Vector2Int>;

class GridInput : public platform::Component {
public:
    // Listeners get the cell index (row, column) under the press; it may lie off the grid.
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
