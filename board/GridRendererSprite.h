#pragma once
// Stretches a tiled picture of the cells to the grid's size.
#include "board/GridRenderer.h"
#include "platform/SpriteRenderer.h"

namespace Corvane {

class GridRendererSprite : public GridRenderer {
public:
    void RenderForced() override;
    platform::SpriteRenderer* Renderer() const { return m_spriteRenderer.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Ref<platform::SpriteRenderer> m_spriteRenderer;
};

} // namespace Corvane
