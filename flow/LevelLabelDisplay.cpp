#include "flow/LevelLabelDisplay.h"

#include "flow/GameplayController.h"
#include "localization/TranslatedLabel.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

#include <string>

void LevelLabelDisplay::Awake() {
    if (::LevelController* controller = LevelController())
        controller->OnLevelLoaded.Subscribe(this, &LevelLabelDisplay::Set);
}

void LevelLabelDisplay::OnEnable() {
    ::LevelController* controller = LevelController();
    Set(controller ? controller->CurrentLevelIndex() : -1);
}

void LevelLabelDisplay::Set(int index) {
    Show(index + 1);
    // The gameplay controller knows the level's pack before the level controller loads it.
    auto* gameplay = platform::Engine::Current().GetScene().FindFirst<GameplayController>();
    platform::Text* label = Label();
    if (index < 0 || gameplay == nullptr || label == nullptr)
        return;
    // A board of no named pack shows its number alone.
    const std::string pack = Localization::TranslatedLabel::TextOr(
        "pack_name_" + std::to_string(gameplay->CurrentLevel().x), "");
    if (!pack.empty())
        label->text = pack + " \u00b7 " + label->text;
}
