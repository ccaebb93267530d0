/*
 * Reads the lock and the stars afresh on each enable and stores neither, so the star count is not
 * redrawn while the button simply stays active.
 */
#include "flow/PackButton.h"

#include "levels/LevelController.h"

#include <algorithm>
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
    if (Text* progress = m_progress.Get()) {
        const Pack& pack = LevelController::PackAt(m_packID);
        int stars = 0;
        // Each level is clamped before it is added, so a stored 5 counts as 3 and a negative value
        // as 0: bests of 3, 5 and -1 show as "6/9".
        for (const Level& level : pack.levels)
            stars += std::clamp(level.MaxStars(), 0, STARS_PER_LEVEL);
        progress->text = std::to_string(stars) + "/" +
                         std::to_string(STARS_PER_LEVEL * static_cast<int>(pack.levels.size()));
    }
}

void PackButton::Select() {
    if (LevelController::IsPackLocked(m_packID))
        OnLockedPackTapped.Invoke(m_packID);
    else
        OnPackSelected.Invoke(m_packID);
}
