#include "platform/core/Time.h"

#include <algorithm>

namespace platform {

void Time::Advance(float unscaledSeconds) {
    const float real = std::clamp(unscaledSeconds, 0.0f, MAX_FRAME_TIME);
    m_unscaledDeltaTime = real;
    m_deltaTime = real * m_timeScale;
    // An exponential average keeps the handle and followers steady through a hitch.
    m_smoothDeltaTime =
        m_frameCount == 0 ? m_deltaTime : m_smoothDeltaTime * 0.8f + m_deltaTime * 0.2f;
    m_unscaledTime += real;
    m_scaledTime += m_deltaTime;
    ++m_frameCount;
}

void Time::Rest(double unscaledSeconds) {
    if (unscaledSeconds <= 0)
        return;
    m_unscaledTime += unscaledSeconds;
    m_scaledTime += unscaledSeconds * m_timeScale;
}

} // namespace platform
