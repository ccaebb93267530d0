#pragma once
// The star row of the result screens: earned stars appear one after another, by activating
// their objects (whatever the scene makes an appearing star play), on real time because the
// result menus are shown while the game is paused.
#include "flow/UIStarGroup.h"
#include "platform/core/SceneObject.h"

class UIStarGroupAnimated : public UIStarGroup {
public:
    static constexpr const char* DISPLAY_STAR_TASK = "DisplayStar";

    // Editor-set: real seconds between two stars.
    float m_delay = 0.1f;

    void SetStatus(int count) override;
    // Every earned star shown at once.
    void Finish();

private:
    int m_count = 0;
    platform::Task DisplayStar(platform::Ref<platform::SceneObject> anim, float delay);
};
