#pragma once
// A row of stars: the first `count` show the earned picture, the rest the empty one.
#include "platform/SpriteAsset.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"

#include <vector>

class UIStarGroup : public platform::Component {
public:
    // Set in the scene, in display order.
    std::vector<platform::Ref<platform::Image>> m_stars;
    platform::Sprite m_unlocked; // an earned star
    platform::Sprite m_locked;   // a star not earned

    // Counts above the number of images show them all; 0 or less shows none earned.
    virtual void SetStatus(int count);
    // How many stars show the earned picture.
    int Earned() const { return m_earned; }

private:
    int m_earned = 0;
};
