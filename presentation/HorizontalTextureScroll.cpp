/*
 * Remembers where the target started and sets the texture offset from its travel since then. The
 * offset is recomputed in full each frame, so errors do not build up.
 */
#include "presentation/HorizontalTextureScroll.h"

using namespace platform;

void HorizontalTextureScroll::Awake() {
    if (target)
        m_startPos = target->Position();
    m_material.Reset(GetComponentInChildren<MeshRenderer>());
}

Vector2 HorizontalTextureScroll::Offset() const {
    if (!target)
        return {0, 0};
    return {target->Position().x - m_startPos.x, 0};
}

void HorizontalTextureScroll::Update() {
    if (m_material)
        m_material->GetMaterial().textureOffset = Offset() * speed;
}
