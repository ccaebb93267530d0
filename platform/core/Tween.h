#pragma once
// co_await Tween(seconds, Tween::Scaled, step): the timer loop an animation would otherwise
// write by hand, counted the way such a loop counts:
//
//     float elapsed = 0;
//     while (elapsed < seconds) {
//         elapsed += frame time;
//         step(std::min(1.0f, elapsed / seconds));
//         co_await NextFrame{};
//     }
//
// The first step runs at the co_await with the current frame's time, each later one once per
// frame where the task would have resumed, and the last one with exactly 1 even when its frame
// overshoots; the awaiting task goes on in the frame after it. With no time to run
// (seconds <= 0) the step runs once with 1 and the task goes on at once.
//
// A step may answer false to end the tween early (its target has gone, say): the task goes on
// at once and the co_await answers false; it answers true when the tween ran to its end.
// Without a step a Tween is a wait counted frame by frame in the same way (`WaitSeconds`
// compares against the clock of the frame it started in instead).
//
// Scaled time stands still while the time scale is 0; unscaled time runs on. While a tween
// runs, its task waits on the next frame.
//
// The step captures `this` and the coroutine's locals by reference (they live as long as the
// tween, which goes with the coroutine's frame when the task is stopped), and plain values.
// Nothing in a co_await's operands may need destroying: g++ 12 destroys such temporaries twice
// (a captured shared_ptr or Ref loses its count), so a step that would is refused at compile
// time.
#include "platform/core/Task.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace platform {

class Tween {
public:
    enum Clock { Scaled, Unscaled };

    template <class Step>
    Tween(float seconds, Clock clock, Step step)
        : m_seconds(seconds), m_clock(clock), m_step(AnswerTrueUnlessTold(std::move(step))) {
        static_assert(std::is_trivially_destructible_v<Step>,
                      "capture by reference: the coroutine's locals outlive the tween");
    }
    Tween(float seconds, Clock clock) : Tween(seconds, clock, [](float) {}) {}
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    bool await_ready();
    void await_suspend(Task::Handle h) noexcept;
    bool await_resume() const noexcept { return !m_endedEarly; }

    // One frame of a suspended tween, run by the scheduler where the task would have resumed.
    // Answers whether the awaiting task goes on now.
    bool Advance();
    Clock CountedOn() const { return m_clock; }

private:
    template <class Step> static std::function<bool(float)> AnswerTrueUnlessTold(Step step) {
        if constexpr (std::is_void_v<std::invoke_result_t<Step&, float>>)
            return [s = std::move(step)](float progress) mutable {
                s(progress);
                return true;
            };
        else
            return step;
    }
    void StepOnce();

    float m_seconds;
    Clock m_clock;
    std::function<bool(float)> m_step;
    float m_elapsed = 0;
    bool m_lastStepTaken = false;
    bool m_endedEarly = false;
};

} // namespace platform
