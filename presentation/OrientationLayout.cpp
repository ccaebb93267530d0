#include "presentation/OrientationLayout.h"

#include "platform/Video.h"
#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"

void OrientationLayout::Add(Arrangement arrangement) {
    arrangement(m_portrait.value_or(false));
    m_arrangements.push_back(std::move(arrangement));
}

void OrientationLayout::Move(platform::RectTransform& rect, platform::Vector2 portrait) {
    Add([&rect, landscape = rect.anchoredPosition, portrait](bool upright) {
        rect.anchoredPosition = upright ? portrait : landscape;
        if (rect.mirrored)
            rect.anchoredPosition.x = -rect.anchoredPosition.x;
    });
}

void OrientationLayout::Arrange() {
    const bool portrait = IsPortrait(GetEngine().GetFacilities().GetVideo().ScreenSize());
    if (m_portrait == portrait)
        return;
    m_portrait = portrait;
    for (const Arrangement& arrangement : m_arrangements)
        arrangement(portrait);
}
