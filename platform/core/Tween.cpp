#include "platform/core/Tween.h"

#include "platform/core/Engine.h"

#include <algorithm>

namespace platform {

void Tween::StepOnce() {
    const Time& time = Engine::Current().GetTime();
    m_elapsed += m_clock == Scaled ? time.DeltaTime() : time.UnscaledDeltaTime();
    if (!m_step(std::min(1.0f, m_elapsed / m_seconds)))
        m_endedEarly = true;
    // The loop's own test, not the progress: a ratio can round to 1 a little before the time
    // is up, and the loop then takes one more step.
    m_lastStepTaken = !(m_elapsed < m_seconds);
}

bool Tween::await_ready() {
    if (m_seconds <= 0) {
        m_endedEarly = !m_step(1.0f);
        return true;
    }
    StepOnce();
    return m_endedEarly;
}

void Tween::await_suspend(Task::Handle h) noexcept {
    NextFrame{}.await_suspend(h);
    h.promise().tween = this;
}

bool Tween::Advance() {
    if (m_lastStepTaken)
        return true;
    StepOnce();
    return m_endedEarly;
}

} // namespace platform
