/*
 * Decides when grid lines need drawing again, by comparing the grid's geometry with the values
 * recorded at the last drawing. Awake subscribes Render to OnGenerate, and Start calls it once for
 * a grid that was generated earlier.
 */
#include "board/GridRenderer.h"

#include "platform/core/SceneObject.h"

using namespace platform;

namespace Corvane {

namespace {

bool Differs(Vector2 a, Vector2 b) {
    const Vector2 d = a - b;
    // Compares squared lengths: 1e-10 stands for a distance of 1e-5, below which rounding noise
    // causes no redraw.
    return d.x * d.x + d.y * d.y >= 1e-10f;
}

} // namespace

Corvane::Grid* GridRenderer::Grid() {
    if (!m_Grid)
        m_Grid.Reset(GetComponent<Corvane::Grid>());
    return m_Grid.Get();
}

void GridRenderer::Awake() {
    if (Corvane::Grid* grid = Grid())
        grid->OnGenerate.Subscribe(this, &GridRenderer::Render);
}

void GridRenderer::OnDestroy() {
    // Uses the stored reference, not Grid(), so that destruction starts no new lookup.
    if (Corvane::Grid* grid = m_Grid.Get())
        grid->OnGenerate.UnsubscribeOwner(*this);
}

bool GridRenderer::ShouldRender() {
    const Corvane::Grid* grid = Grid();
    if (grid == nullptr)
        return false;
    return grid->MatrixSize() != m_renderedMatrixSize || Differs(grid->Size(), m_renderedSize) ||
           Differs(grid->Pivot(), m_renderedPivot) || grid->Normal() != m_renderedNormal;
}

void GridRenderer::Render() {
    if (ShouldRender())
        RenderForced();
}

void GridRenderer::RenderForced() {
    const Corvane::Grid* grid = Grid();
    if (grid == nullptr)
        return;
    // Only records; a derived class draws its lines and then calls this.
    m_renderedSize = grid->Size();
    m_renderedPivot = grid->Pivot();
    m_renderedMatrixSize = grid->MatrixSize();
    m_renderedNormal = grid->Normal();
}

} // namespace Corvane
