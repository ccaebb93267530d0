#include "flow/NumberLabelDisplay.h"

#include "flow/PlaceholderText.h"
#include "localization/LanguageManager.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneSingleton.h"

using namespace platform;

::LevelController* NumberLabelDisplay::LevelController() {
    return CachedInScene(m_levelController);
}

Text* NumberLabelDisplay::Label() {
    if (!m_text)
        m_text.Reset(GetComponentInChildren<Text>());
    return m_text.Get();
}

void NumberLabelDisplay::Show(int number) {
    // Looked up before the label is touched: a missing key leaves the old text standing.
    std::string text = FlowText::FillPlaceholder(
        Localization::LanguageManager::GetShown(m_labelKey), m_indexKey, std::to_string(number));
    if (Text* label = Label())
        label->text = std::move(text);
}
