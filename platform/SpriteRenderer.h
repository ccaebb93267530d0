#pragma once
// Draws one picture in the world at its object's placement.
#include "platform/SpriteAsset.h"
#include "platform/core/Component.h"

namespace platform {

class SpriteRenderer : public Component {
public:
    const Sprite& GetSprite() const { return m_sprite; }
    void SetSprite(Sprite sprite) { m_sprite = std::move(sprite); }
    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    // Drawn size in world units before the object's scale; (0, 0) = the picture's natural
    // size (pixels / pixelsPerUnit).
    Vector2 Size() const;
    void SetSize(const Vector2& size) { m_size = size; }

private:
    Sprite m_sprite;
    Color m_color{1, 1, 1, 1};
    int m_sortingOrder = 0;
    Vector2 m_size{0, 0};
};

} // namespace platform
