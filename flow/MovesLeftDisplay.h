#pragma once
// The moves-left text of the gameplay view. It follows the level controller's count and
// refreshes whenever it is enabled, so it is right when the gameplay menu comes back.
#include "flow/NumberLabelDisplay.h"

class MovesLeftDisplay : public NumberLabelDisplay {
public:
    MovesLeftDisplay() : NumberLabelDisplay("moves_label") {}

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Set(int moves) { Show(moves); }
};
