#pragma once
// One pack of the pack-select menu. Its lock overlay and its count of stars won follow the
// pack list and the stored bests every time the button becomes active. A tap (Select) on an open
// pack raises OnPackSelected, on a locked one OnLockedPackTapped, so the scene can open the level
// grid or explain the lock.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

#include <vector>

class PackButton : public platform::Component {
public:
    // Both with this button's pack id.
    platform::Event<int> OnPackSelected;
    platform::Event<int> OnLockedPackTapped;

    // Set in the scene.
    int m_packID = 0;
    std::vector<platform::Ref<platform::SceneObject>> lockObjects;
    // Shows "won/possible" stars (PackProgress::StarsOf).
    platform::Ref<platform::Text> m_progress;

    void SetLocked(bool state);
    void Lock() { SetLocked(true); }
    void Unlock() { SetLocked(false); }
    // The target of the button: asks the pack list, not the overlay, whether the pack is open.
    void Select();

protected:
    void OnEnable() override;
};
