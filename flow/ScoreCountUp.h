#pragma once
// Counts a number label up from 0 to a value over `duration` seconds of real time, so that it
// runs on the result menus while the game is paused.
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

class ScoreCountUp : public platform::Component {
public:
    static constexpr const char* COUNT_UP_TASK = "CountUp";

    // Editor-set: real seconds from 0 to the value.
    float duration = 3;
    // The first text label on this object or its children, taken when the component wakes.
    platform::Ref<platform::Text> m_text;

    void Set(int count);
    // The count-up ends at once on its value.
    void Finish();

protected:
    void Awake() override;

private:
    platform::Task CountUp(int to);
    void Show(int value);
    int m_to = 0;
};
