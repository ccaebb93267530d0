#pragma once
// On the pack-select menu: the buttons of packs that could not be read are left out, and a
// note says that packs are missing, whenever the menu shows.
#include "flow/PackButton.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

#include <vector>

class MissingPacksNote : public platform::Component {
public:
    // Set in the scene.
    platform::Ref<platform::SceneObject> m_note;
    std::vector<platform::Ref<PackButton>> m_packButtons;

protected:
    void OnEnable() override;
};
