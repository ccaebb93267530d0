/*
 * Paces frames against a deadline that advances by one frame length per call, so lateness in one
 * sleep shortens the next. Both waits end in Elapsed, which measures from the previous return.
 */
#include "platform/sdl/FrameClock.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform::sdl {

FrameClock::FrameClock() : m_frequency(SDL_GetPerformanceFrequency()) {
    Restart();
}

double FrameClock::Now() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(m_frequency);
}

void FrameClock::Restart() {
    m_previous = m_deadline = Now();
}

float FrameClock::WaitForNextFrame(int targetFps) {
    if (targetFps > 0) {
        const double frame = 1.0 / targetFps;
        m_deadline += frame;
        double now = Now();
        // Fallen more than a frame behind (a slow frame, a debugger): start afresh rather
        // than racing through frames to catch up.
        if (now > m_deadline + frame)
            m_deadline = now;
        for (double left = m_deadline - now; left > 0.0005; left = m_deadline - now) {
            // With 12.3 ms left this sleeps 12 ms, and the remaining 0.3 ms ends the loop. With
            // 0.7 ms left it sleeps 1 ms, since a delay of 0 would spin.
            SDL_Delay(static_cast<Uint32>(std::max(1.0, std::floor(left * 1000.0))));
            now = Now();
        }
    } else {
        m_deadline = Now();
    }
    return Elapsed();
}

float FrameClock::WaitForEvent(double maxSeconds) {
    const double left = m_previous + maxSeconds - Now();
    // The null event leaves what arrived in the queue for the caller to poll.
    if (left > 0)
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(left * 1000.0)));
    m_deadline = Now();
    return Elapsed();
}

float FrameClock::Elapsed() {
    const double now = Now();
    const double elapsed = now - m_previous;
    m_previous = now;
    return static_cast<float>(elapsed);
}

} // namespace platform::sdl
