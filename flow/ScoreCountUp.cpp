#include "flow/ScoreCountUp.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

#include <algorithm>
#include <string>

using namespace platform;

void ScoreCountUp::Awake() {
    if (!m_text)
        m_text.Reset(GetComponentInChildren<Text>());
}

void ScoreCountUp::Set(int count) {
    // Two counts on one label would fight over it; the newest value wins.
    StopTask(COUNT_UP_TASK);
    StartTask(CountUp(count), COUNT_UP_TASK);
}

void ScoreCountUp::Show(int value) {
    if (Text* label = m_text.Get())
        label->text = std::to_string(value);
}

Task ScoreCountUp::CountUp(int to) {
    float timer = 0;
    while (timer < duration) {
        timer += GetEngine().GetTime().UnscaledDeltaTime();
        // The last frame usually overshoots the duration; the label never reads past the
        // value it is counting to.
        const float share = std::min(timer, duration) / duration;
        Show(static_cast<int>(share * static_cast<float>(to)));
        co_await NextFrame{};
    }
    Show(to);
}
