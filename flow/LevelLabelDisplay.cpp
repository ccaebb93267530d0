#include "flow/LevelLabelDisplay.h"

void LevelLabelDisplay::Awake() {
    if (::LevelController* controller = LevelController())
        controller->OnLevelLoaded.Subscribe(this, &LevelLabelDisplay::Set);
}

void LevelLabelDisplay::OnEnable() {
    ::LevelController* controller = LevelController();
    Set(controller ? controller->CurrentLevelIndex() : -1);
}
