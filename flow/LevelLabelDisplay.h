#pragma once
// Where the player is: the pack's name and the level number of the gameplay view
// ("Morning Dunes · Level 3"), the number 1-based. Follows the level controller's level
// changes and refreshes whenever it is enabled.
#include "flow/NumberLabelDisplay.h"

class LevelLabelDisplay : public NumberLabelDisplay {
public:
    LevelLabelDisplay() : NumberLabelDisplay("level_label") {}

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // Without a level (index -1) the label shows 0 and no pack.
    void Set(int index);
};
