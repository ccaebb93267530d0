/*
 * Works out a sprite's drawn size: a 200 by 100 pixel picture at 100 pixels per unit measures 2 by
 * 1.
 */
#include "platform/SpriteRenderer.h"

namespace platform {

Vector2 SpriteRenderer::Size() const {
    // One non-zero side is enough to count as set, so (3, 0) comes back unchanged.
    if (m_size.x != 0 || m_size.y != 0 || !m_sprite)
        return m_size;
    const float w = m_sprite->rectWidth > 0 ? m_sprite->rectWidth : m_sprite->width;
    const float h = m_sprite->rectHeight > 0 ? m_sprite->rectHeight : m_sprite->height;
    return {w / m_sprite->pixelsPerUnit, h / m_sprite->pixelsPerUnit};
}

} // namespace platform
