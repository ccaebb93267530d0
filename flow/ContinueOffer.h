#pragma once
// The main menu's Continue: shown once a level has been played (the stored last pack and
// level), and it starts that level again. It sits on the menu, so it looks again each time the
// menu is shown: after a reset of the progress it is gone.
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
    std::optional<platform::Vector2Int> LastLevel() const;

protected:
    void OnEnable() override;
};
