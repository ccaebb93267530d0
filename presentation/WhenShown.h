#pragma once
// Runs an action each time its object is shown: a screen whose labels read state that other
// screens may have changed meanwhile fills them afresh.
#include "platform/core/Component.h"

#include <functional>

class WhenShown : public platform::Component {
public:
    std::function<void()> action; // set in the scene

protected:
    void OnEnable() override {
        if (action)
            action();
    }
};
