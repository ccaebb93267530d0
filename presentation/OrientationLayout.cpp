/*
 * Reduces the screen to a Shape and runs the stored arrangements, in the order they were added,
 * whenever it differs from the last one.
 */
#include "presentation/OrientationLayout.h"

#include "platform/Video.h"
#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

void OrientationLayout::Add(Arrangement arrangement) {
    AddShaped([arrangement = std::move(arrangement)](const Shape& shape) {
        arrangement(shape.portrait);
    });
}

void OrientationLayout::AddShaped(ShapedArrangement arrangement) {
    arrangement(m_shape.value_or(Shape{}));
    m_arrangements.push_back(std::move(arrangement));
}

void OrientationLayout::Move(platform::RectTransform& rect, platform::Vector2 portrait) {
    // The landscape place is read now, so call this after placing the rect and before mirroring
    // it. The rect must outlive this component's callbacks.
    Add([&rect, landscape = rect.anchoredPosition, portrait](bool upright) {
        rect.anchoredPosition = upright ? portrait : landscape;
        if (rect.mirrored)
            rect.anchoredPosition.x = -rect.anchoredPosition.x;
    });
}

OrientationLayout::Shape OrientationLayout::ShapeOf(platform::Vector2Int screen, float pixelRatio) {
    // At a pixel ratio of 3 the limit is 1500 pixels.
    const float shortSide = float(std::min(screen.x, screen.y));
    return {IsPortrait(screen), shortSide < PHONE_POINTS * pixelRatio};
}

void OrientationLayout::Arrange() {
    const platform::Video& video = GetEngine().GetFacilities().GetVideo();
    const Shape shape = ShapeOf(video.ScreenSize(), video.PixelRatio());
    // Until the first run m_shape is empty and equals no shape, so that run always arranges.
    if (m_shape == shape)
        return;
    m_shape = shape;
    for (const ShapedArrangement& arrangement : m_arrangements)
        arrangement(shape);
}
