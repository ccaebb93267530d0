/*
 * Hides the whole row, then starts one delayed task for each earned star. The tasks share a name,
 * so a single stop cancels those still waiting, and the limited count is kept for Finish.
 */
#include "flow/UIStarGroupAnimated.h"

#include "platform/core/Tween.h"
#include "presentation/PresentationSpeed.h"

#include <algorithm>

using namespace platform;

void UIStarGroupAnimated::SetStatus(int count) {
    // Stars still on their way from an earlier result would otherwise pop up in this one.
    StopTask(DISPLAY_STAR_TASK);
    const int n = std::clamp(count, 0, static_cast<int>(m_stars.size()));
    m_count = n;
    for (const auto& star : m_stars) {
        if (Image* image = star.Get())
            image->Owner().SetActive(false);
    }
    for (int i = 0; i < n; ++i) {
        Image* image = m_stars[static_cast<std::size_t>(i)].Get();
        if (image == nullptr)
            continue;
        // The wait grows with the position: with a scaled delay of 0.1, the first three stars wait
        // 0, 0.1 and 0.2 seconds. An empty slot still uses up its turn.
        StartTask(DisplayStar(Ref<SceneObject>(image->Owner()),
                              PresentationSpeed::Seconds(m_delay) * static_cast<float>(i)),
                  DISPLAY_STAR_TASK);
    }
}

void UIStarGroupAnimated::Finish() {
    StopTask(DISPLAY_STAR_TASK);
    for (int i = 0; i < m_count; ++i)
        if (Image* image = m_stars[static_cast<std::size_t>(i)].Get())
            image->Owner().SetActive(true);
}

Task UIStarGroupAnimated::DisplayStar(Ref<SceneObject> anim, float delay) {
    co_await Tween(delay, Tween::Unscaled);
    // Looked up after the wait, since the object may be gone by then.
    if (SceneObject* star = anim.Get())
        star->SetActive(true);
}
