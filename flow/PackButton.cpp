#include "flow/PackButton.h"

#include "levels/LevelController.h"

using namespace platform;

void PackButton::SetLocked(bool state) {
    for (const auto& part : lockObjects) {
        if (SceneObject* object = part.Get())
            object->SetActive(state);
    }
}

void PackButton::OnEnable() {
    SetLocked(LevelController::IsPackLocked(m_packID));
}

void PackButton::Select() {
    if (LevelController::IsPackLocked(m_packID))
        OnLockedPackTapped.Invoke(m_packID);
    else
        OnPackSelected.Invoke(m_packID);
}
