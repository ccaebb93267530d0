/*
 * Draws a pack's lock and star count whenever its button is enabled, and turns a tap into one of
 * two events.
 */
#include "flow/PackButton.h"

#include "levels/LevelController.h"
#include "levels/PackProgress.h"

#include <string>

using namespace platform;

void PackButton::SetLocked(bool state) {
    for (const auto& part : lockObjects) {
        if (SceneObject* object = part.Get())
            object->SetActive(state);
    }
}

void PackButton::OnEnable() {
    SetLocked(LevelController::IsPackLocked(m_packID));
    // The label is optional; earning 7 of 30 stars shows "7/30".
    if (Text* progress = m_progress.Get()) {
        const auto stars = PackProgress::StarsOf(LevelController::PackAt(m_packID));
        progress->text = std::to_string(stars.earned) + "/" + std::to_string(stars.possible);
    }
}

void PackButton::Select() {
    // Asked afresh, so a pack unlocked since OnEnable is selected.
    if (LevelController::IsPackLocked(m_packID))
        OnLockedPackTapped.Invoke(m_packID);
    else
        OnPackSelected.Invoke(m_packID);
}
