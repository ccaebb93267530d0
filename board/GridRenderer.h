#pragma once
// Base of the grid line renderers: knows the Grid on its object, remembers the geometry it
// last drew and redraws when the grid recomputes with a changed geometry.
#include "board/Grid.h"

namespace Corvane {

class GridRenderer : public platform::Component {
public:
    virtual bool ShouldRender();
    void Render();
    // Draws now and records the geometry drawn (the editor's "Render" command).
    virtual void RenderForced();

protected:
    void Awake() override;
    void Start() override { Render(); }
    void OnDestroy() override;

    Corvane::Grid* Grid();
    platform::Ref<Corvane::Grid> m_Grid;

private:
    platform::Vector2 m_renderedSize{0, 0};
    platform::Vector2 m_renderedPivot{0, 0};
    platform::Vector2Int m_renderedMatrixSize{0, 0};
    platform::Vector2Int m_renderedNormal{0, 0};
};

} // namespace Corvane
