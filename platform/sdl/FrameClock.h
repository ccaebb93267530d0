#pragma once
// The frame cap: sleeps out the rest of each frame on SDL's high-resolution counter. It sleeps
// in whole milliseconds and never spins, so a capped game leaves the processor alone; the
// price is up to a millisecond of lateness per frame, which the next deadline absorbs.
#include <cstdint>

namespace platform::sdl {

class FrameClock {
public:
    FrameClock();
    // Waits until one frame at `targetFps` has passed since the previous frame's deadline
    // (no wait when targetFps <= 0); returns the seconds since the previous call.
    float WaitForNextFrame(int targetFps);
    // Sleeps until an event arrives or `maxSeconds` pass, whichever is first; returns the
    // seconds since the previous call. The next frame's deadline starts from now.
    float WaitForEvent(double maxSeconds);
    // Forgets the time spent away (the app was in the background): the next frame is a
    // normal one instead of one long jump.
    void Restart();

private:
    double Now() const;
    float Elapsed();

    std::uint64_t m_frequency;
    double m_previous; // when the previous call returned, in seconds
    double m_deadline; // when the current frame should end
};

} // namespace platform::sdl
