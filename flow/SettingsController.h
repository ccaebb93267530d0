#pragma once
// The settings screen's choices (the rows of flow/SettingsTable.h) and resetting the progress.
// Each change is stored at once and applied at once; the stored choices are applied when the
// scene starts, and the screen shows them afresh each time it opens (the main menu's sound
// toggle may have changed two of them meanwhile).
#include "board/PipesController.h"
#include "flow/ReducedMotion.h"
#include "flow/SettingsTable.h"
#include "levels/LevelController.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <vector>

class SettingsController : public platform::Component {
public:
    // Set in the scene.
    platform::Ref<ReducedMotion> m_motion;
    platform::Ref<PipesController> m_board;
    platform::Ref<::LevelController> m_levels;
    // One row of the screen: the table's row, its object and the label that shows the choice.
    struct RowView {
        const Settings::Row* row = nullptr;
        platform::Ref<platform::RectTransform> object;
        platform::Ref<platform::Text> state;
    };
    std::vector<RowView> m_rows;
    // The rows offered here stand one under the other from the first one's place, and the
    // object that follows them (the reset button) a little further under the last. With more
    // than one column they fill the first column, then the next, each row as wide as its
    // column and the object after them centred in its place.
    float m_firstRowY = 0, m_rowStep = 0;
    int m_columns = 1;
    platform::Ref<platform::RectTransform> m_afterRows;
    // How long the tick of a turn buzzes, where the device can.
    int m_turnTickMs = 12;

    // Raised after the progress has been reset.
    platform::Event<> OnProgressReset;
    // Raised by a press on the language row: the scene opens the list of languages.
    platform::Event<> OnLanguageListAsked;

    // The target of a row's button: a switch flips, the language row asks for the list.
    void Press(const Settings::Row& row);
    // Stores the language and switches to it at once.
    void ChooseLanguage(const std::string& name);
    // Locks every level again and forgets best scores, stars, totals, the last level played
    // and the endless boards' bests (levels/ProgressKeys.h); the settings stay. The screen
    // asks first (the scene wires the question).
    void ResetProgress();

    // The rows offered here, in place, with their choices as the labels show them.
    void ShowState();
    Settings::Targets Targets() const;

protected:
    void Start() override;
};
