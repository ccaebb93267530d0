#pragma once
// The settings screen's choices: music and sound effects apart, the language, reduced motion,
// the connected-pipes assist, and resetting the progress. Each change is stored at once and
// applied at once; the stored choices are applied when the scene starts.
#include "board/PipesController.h"
#include "flow/ReducedMotion.h"
#include "levels/LevelController.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/Text.h"

class SettingsController : public platform::Component {
public:
    // Set in the scene.
    platform::Ref<ReducedMotion> m_motion;
    platform::Ref<PipesController> m_board;
    platform::Ref<::LevelController> m_levels;
    // The labels that show each choice on the settings screen.
    platform::Ref<platform::Text> m_musicState;
    platform::Ref<platform::Text> m_effectsState;
    platform::Ref<platform::Text> m_languageState;
    platform::Ref<platform::Text> m_motionState;
    platform::Ref<platform::Text> m_connectedState;

    // Raised after the progress has been reset.
    platform::Event<> OnProgressReset;

    // Button targets.
    void ToggleMusic();
    void ToggleEffects();
    void NextLanguage();
    void ToggleReducedMotion();
    void ToggleShowConnected();
    // Locks every level again and forgets best scores, stars, totals and the last level
    // played; the settings stay. The screen asks first (the scene wires the question).
    void ResetProgress();

    // The choices as the labels show them.
    void ShowState();

protected:
    void Start() override;
};
