/*
 * One named task writes rising whole numbers to the label, and the target is kept beside it so
 * that Finish can show it without the task.
 */
#include "flow/ScoreCountUp.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Tween.h"
#include "presentation/PresentationSpeed.h"

#include <string>

using namespace platform;

void ScoreCountUp::Awake() {
    if (!m_text)
        m_text.Reset(GetComponentInChildren<Text>());
}

void ScoreCountUp::Set(int count) {
    // Two counts on one label would fight over it; the newest value wins.
    StopTask(COUNT_UP_TASK);
    m_to = count;
    StartTask(CountUp(count), COUNT_UP_TASK);
}

void ScoreCountUp::Finish() {
    StopTask(COUNT_UP_TASK);
    Show(m_to);
}

void ScoreCountUp::Show(int value) {
    if (Text* label = m_text.Get())
        label->text = std::to_string(value);
}

Task ScoreCountUp::CountUp(int to) {
    // The cast drops the fraction: half of 7 shows 3. The last Show writes the integer itself,
    // untouched by float rounding.
    co_await Tween(PresentationSpeed::Seconds(duration), Tween::Unscaled,
                   [&](float share) { Show(static_cast<int>(share * static_cast<float>(to))); });
    Show(to);
}
