/*
 * Swaps sprites by position after limiting the count: with three stars, 5 gives 3 and -1 gives 0.
 */
#include "flow/UIStarGroup.h"

#include <algorithm>

void UIStarGroup::SetStatus(int count) {
    const int n = std::min(count, static_cast<int>(m_stars.size()));
    m_earned = std::max(n, 0);
    for (std::size_t i = 0; i < m_stars.size(); ++i) {
        if (platform::Image* star = m_stars[i].Get())
            star->sprite = static_cast<int>(i) < n ? m_unlocked : m_locked;
    }
}
