#include "flow/LevelLabelDisplay.h"

#include "flow/PlaceholderText.h"
#include "localization/LanguageManager.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

using namespace platform;

::LevelController* LevelLabelDisplay::LevelController() {
    if (!m_levelController)
        m_levelController.Reset(Engine::Current().GetScene().FindFirst<::LevelController>());
    return m_levelController.Get();
}

Text* LevelLabelDisplay::Label() {
    if (!m_text)
        m_text.Reset(GetComponentInChildren<Text>());
    return m_text.Get();
}

void LevelLabelDisplay::Awake() {
    if (::LevelController* controller = LevelController())
        controller->OnLevelLoaded.Subscribe(this, &LevelLabelDisplay::Set);
}

void LevelLabelDisplay::OnEnable() {
    ::LevelController* controller = LevelController();
    Set(controller ? controller->CurrentLevelIndex() : -1);
}

void LevelLabelDisplay::Set(int index) {
    std::string text = FlowText::FillPlaceholder(Localization::LanguageManager::Get(m_labelKey),
                                                 m_indexKey, std::to_string(index + 1));
    if (Text* label = Label())
        label->text = std::move(text);
}
