/*
 * Each awaiter only records in the promise what the coroutine waits for and the frame it suspended
 * in; TaskScheduler reads both to decide when to resume it.
 */
#include "platform/core/Task.h"

#include "platform/core/Engine.h"

namespace platform {

void NextFrame::await_suspend(Task::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Task::Wait::NextFrame;
    p.suspendedFrame = Engine::Current().GetTime().FrameCount();
}

void WaitSeconds::await_suspend(Task::Handle h) const noexcept {
    auto& p = h.promise();
    auto& time = Engine::Current().GetTime();
    p.wait = Task::Wait::ScaledUntil;
    // An absolute point on the scaled clock: 0.25 seconds awaited at 10 gives 10.25.
    p.until = time.ScaledTime() + seconds;
    p.suspendedFrame = time.FrameCount();
}

void WaitUnscaledSeconds::await_suspend(Task::Handle h) const noexcept {
    auto& p = h.promise();
    auto& time = Engine::Current().GetTime();
    p.wait = Task::Wait::UnscaledUntil;
    p.until = time.UnscaledTime() + seconds;
    p.suspendedFrame = time.FrameCount();
}

} // namespace platform
