#pragma once
// Frame tasks: C++20 coroutines owned by a component. Write them as member functions
// returning Task (never as capturing lambdas, whose captures die before the task does):
//
//     Task Blink() {
//         for (int i = 0; i < 6; ++i) {
//             m_light->SetEnabled(i % 2 == 0);
//             co_await WaitSeconds{0.25f};
//         }
//     }
//
// Something that changes over a time is a Tween (platform/core/Tween.h), not a timer loop:
//
//     Task FadeOut() {
//         co_await Tween(0.5f, Tween::Scaled,
//                        [this](float t) { m_renderer->SetColor(m_color.WithAlpha(1 - t)); });
//     }
//
// Component::StartTask runs the first step inside the call. Later steps run once per frame,
// after all frame updates and before the late frame updates.
#include <coroutine>
#include <exception>
#include <utility>

namespace platform {

class Tween;

// The owning handle of one coroutine frame: the frame lives exactly as long as its Task.
class Task {
public:
    enum class Wait { None, NextFrame, ScaledUntil, UnscaledUntil };

    struct promise_type {
        Wait wait = Wait::None;
        double until = 0;
        long suspendedFrame = 0;
        // The tween the task awaits: the scheduler steps it each frame instead of resuming.
        Tween* tween = nullptr;
        std::exception_ptr error;

        Task get_return_object() {
            return Task(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : m_handle(handle) {}
    Task(Task&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    explicit operator bool() const { return static_cast<bool>(m_handle); }
    bool Done() const { return m_handle.done(); }
    void Resume() { m_handle.resume(); }
    promise_type& Promise() const { return m_handle.promise(); }

private:
    // The one place a coroutine frame is destroyed.
    void Release() {
        if (m_handle)
            m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

// co_await NextFrame{}: resume in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// co_await WaitSeconds{s}: resume once s seconds of scaled time have passed; stands still
// while the time scale is 0.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// co_await WaitUnscaledSeconds{s}: real time; runs on while the game is paused.
struct WaitUnscaledSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

} // namespace platform
