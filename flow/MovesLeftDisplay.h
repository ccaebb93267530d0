#pragma once
// The moves-left text of the gameplay view: a translated text with the count in place of its
// placeholder. It follows the level controller's count and refreshes whenever it is enabled,
// so it is right when the gameplay menu comes back.
#include "levels/LevelController.h"
#include "platform/core/Component.h"
#include "platform/ui.h"

#include <string>

class MovesLeftDisplay : public platform::Component {
public:
    std::string m_labelKey = "moves_label";
    std::string m_indexKey = "<int1>";
    // Looked up in the scene on first use, and again when destroyed.
    platform::Ref<::LevelController> m_levelController;
    // The first text label on this object or its children, on first use.
    platform::Ref<platform::Text> m_text;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    ::LevelController* LevelController();
    platform::Text* Label();
    void Set(int moves);
};
