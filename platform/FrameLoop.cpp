#include "platform/FrameLoop.h"

#include "platform/Backend.h"
#include "platform/DrawList.h"
#include "platform/FrameDriver.h"
#include "platform/Input.h"
#include "platform/Video.h"
#include "platform/core/Engine.h"
#include "platform/core/TaskScheduler.h"

#include <chrono>
#include <limits>
#include <memory>

namespace platform {

namespace {
using Clock = std::chrono::steady_clock;
double Milliseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}
} // namespace

void PresentFrame(Engine& engine) {
    const Facilities& facilities = engine.GetFacilities();
    if (!facilities.HasVideo())
        return;
    Video& video = facilities.GetVideo();
    video.Present(BuildDrawList(engine.GetScene(), video.ScreenSize(), video.PixelRatio()));
}

bool FrameLoop::StepOneFrame(float seconds, const InputFeed& feed) {
    Input& input = m_engine.GetInput();
    if (!m_backend.PollEvents(input))
        return false;
    if (feed)
        feed(input);
    const auto start = Clock::now();
    m_engine.Step(seconds);
    const auto stepped = Clock::now();
    PresentFrame(m_engine);
    m_backend.FrameShown();
    m_times = {Milliseconds(start, stepped), Milliseconds(stepped, Clock::now())};
    input.BeginFrame();
    return !m_engine.QuitRequested();
}

void FrameLoop::Run(const std::function<void()>& firstFrameShown) {
    const auto frame = [this, firstFrameShown, first = true](float seconds) mutable {
        if (m_engine.QuitRequested() || !StepOneFrame(seconds))
            return false;
        if (first && firstFrameShown)
            firstFrameShown();
        first = false;
        return true;
    };
    const auto tasksDue = [this] {
        return m_engine.GetTasks().SecondsUntilDue().value_or(
            std::numeric_limits<double>::infinity());
    };
    // With no task counting frames, a wait longer than a frame (the backend slept on a still
    // screen) counts whole on the clocks, so timed waits keep pace with the wall clock; the
    // frame's own time stays capped, as after any long frame.
    const auto afterWait = [this](double due, double seconds) {
        if (due > 0 && seconds > Time::MAX_FRAME_TIME)
            m_engine.GetTime().Rest(seconds - Time::MAX_FRAME_TIME);
        return static_cast<float>(seconds);
    };
    auto restDue = std::make_shared<double>(0);
    FramePace pace;
    pace.wait = [this, tasksDue, afterWait] {
        const double due = tasksDue();
        return afterWait(due,
                         m_backend.WaitForNextFrame(m_engine.GetTime().TargetFrameRate(), due));
    };
    pace.restSeconds = [this, tasksDue, restDue] {
        *restDue = tasksDue();
        return m_backend.RestSeconds(*restDue);
    };
    pace.rested = [afterWait, restDue](double seconds) { return afterWait(*restDue, seconds); };
    DriveFrames(frame, pace, 1.0f / 60.0f); // the first frame has no previous one to measure
}

} // namespace platform
