#include "board/GridInput.h"

#include "platform/core/Engine.h"
#include "presentation/Utils.h"

using namespace platform;

namespace Corvane {

Corvane::Grid* GridInput::Grid() {
    if (!m_Grid)
        m_Grid.Reset(GetComponentInChildren<Corvane::Grid>());
    return m_Grid.Get();
}

void GridInput::Update() {
    const Input& input = GetEngine().GetInput();
    // The frame the pointer goes down, and only that one: a press and its release in the
    // same frame still count, a held or sliding pointer does not.
    if (!input.pointerPressed)
        return;
    Corvane::Grid* grid = Grid();
    if (grid == nullptr || !grid->IsActiveAndEnabled())
        return;
    if (Utils::IsPointerOverUIObject())
        return;
    if (!OnTap.HasListeners())
        return;
    Camera* view = camera ? camera.Get() : Camera::Main();
    if (view == nullptr)
        return;
    const Vector3 world =
        view->ScreenToWorldPoint({input.pointerPosition.x, input.pointerPosition.y, 0});
    OnTap.Invoke(grid->WorldSpaceToIndex(world));
}

} // namespace Corvane
