#pragma once
// Keeps the button on its object pressable only while a condition holds, checked whenever it
// is shown and in every frame after: a button that cannot act looks so, rather than doing
// nothing when pressed.
#include "platform/core/Component.h"

#include <functional>

class PressableWhen : public platform::Component {
public:
    std::function<bool()> condition; // set in the scene; without one the button stays pressable

protected:
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply();
};
