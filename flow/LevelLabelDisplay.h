#pragma once
// The level number of the gameplay view, 1-based. Follows the level controller's level
// changes and refreshes whenever it is enabled.
#include "flow/NumberLabelDisplay.h"

class LevelLabelDisplay : public NumberLabelDisplay {
public:
    LevelLabelDisplay() : NumberLabelDisplay("level_label") {}

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // Without a level (index -1) the label shows 0.
    void Set(int index) { Show(index + 1); }
};
