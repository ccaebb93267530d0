/*
 * Fits a SpriteRenderer, found on the object or added in Awake, to the size of the grid on each
 * forced render, and switches it on and off with this component.
 */
#include "board/GridRendererSprite.h"

#include "platform/core/SceneObject.h"

using namespace platform;

namespace Corvane {

void GridRendererSprite::Awake() {
    GridRenderer::Awake();
    SpriteRenderer* renderer = GetComponent<SpriteRenderer>();
    if (renderer == nullptr)
        renderer = &Owner().AddComponent<SpriteRenderer>();
    m_spriteRenderer.Reset(renderer);
}

void GridRendererSprite::OnEnable() {
    if (m_spriteRenderer)
        m_spriteRenderer->SetEnabled(true);
}

void GridRendererSprite::OnDisable() {
    if (m_spriteRenderer)
        m_spriteRenderer->SetEnabled(false);
}

void GridRendererSprite::RenderForced() {
    const Corvane::Grid* grid = Grid();
    // Without a grid, neither the resize nor the base class's render runs.
    if (grid == nullptr)
        return;
    if (m_spriteRenderer)
        m_spriteRenderer->SetSize(grid->Size());
    GridRenderer::RenderForced();
}

} // namespace Corvane
