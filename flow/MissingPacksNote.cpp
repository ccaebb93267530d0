/*
 * Each time the menu is enabled, shows or hides every pack button by its pack's state, and the
 * note if at least one is missing.
 */
#include "flow/MissingPacksNote.h"

#include "levels/LevelController.h"

void MissingPacksNote::OnEnable() {
    bool anyMissing = false;
    for (const auto& ref : m_packButtons) {
        if (PackButton* button = ref.Get()) {
            const bool missing = LevelController::IsPackMissing(button->m_packID);
            button->Owner().SetActive(!missing);
            anyMissing = anyMissing || missing;
        }
    }
    if (platform::SceneObject* note = m_note.Get())
        note->SetActive(anyMissing);
}
