#pragma once
// The level number of the gameplay view, 1-based, as a translated text with the number in
// place of its placeholder. Follows the level controller's level changes and refreshes
// whenever it is enabled.
#include "levels/LevelController.h"
#include "platform/core/Component.h"
#include "platform/ui.h"

#include <string>

class LevelLabelDisplay : public platform::Component {
public:
    std::string m_labelKey = "level_label";
    std::string m_indexKey = "<int1>";
    platform::Ref<::LevelController> m_levelController;
    platform::Ref<platform::Text> m_text;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    ::LevelController* LevelController();
    platform::Text* Label();
    // `index` is the level id; the label shows index + 1 (0 without a level).
    void Set(int index);
};
