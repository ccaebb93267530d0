#pragma once
// What the two number texts of the gameplay view share: a translated text whose placeholder
// a number replaces, the level controller they follow and the label they fill.
#include "levels/LevelController.h"
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

#include <string>

class NumberLabelDisplay : public platform::Component {
public:
    std::string m_labelKey;
    std::string m_indexKey = "<int1>";
    // Looked up in the scene on first use, and again when destroyed.
    platform::Ref<::LevelController> m_levelController;
    // The first text label on this object or its children, on first use.
    platform::Ref<platform::Text> m_text;

protected:
    explicit NumberLabelDisplay(std::string labelKey) : m_labelKey(std::move(labelKey)) {}

    ::LevelController* LevelController();
    platform::Text* Label();
    // The label shows the text of m_labelKey with `number` in place of m_indexKey.
    void Show(int number);
};
