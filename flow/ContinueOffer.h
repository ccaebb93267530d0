#pragma once
// The main menu's Continue: shown once a level has been played (the stored last pack and
// level), it goes on from there: the first open level not yet won of that pack or the packs
// after it, or the level last played once all is won (PackProgress::ContinueFrom). It sits on
// the menu, so it looks again each time the menu is shown: after a reset of the progress it is
// gone.
#include "levels/LevelController.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

#include <optional>

class ContinueOffer : public platform::Component {
public:
    // Set in the scene: the Continue button's object.
    platform::Ref<platform::SceneObject> m_button;
    platform::Ref<::LevelController> m_levels;

    // The level to continue (pack in x, level in y), when one was played and still exists.
    std::optional<platform::Vector2Int> LevelToContinue() const;

protected:
    void OnEnable() override;
};
