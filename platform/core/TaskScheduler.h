#pragma once
// Every component's frame tasks: when each resumes, and when it ends. A task ends at its last
// step, when its owner stops it, or when its owner goes inactive or is destroyed; its
// coroutine frame goes with the Task that owns it, never while one of its steps is running.
#include "platform/core/Task.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Component;
class Object;
class Time;

class TaskScheduler {
public:
    explicit TaskScheduler(const Time& time) : m_time(time) {}
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // Runs the first step inside the call.
    void Start(Component& owner, Task task, std::string name);
    void Stop(const Component& owner, std::string_view name);
    void StopAll(const Component& owner);
    bool IsRunning(const Component& owner, std::string_view name) const;
    int RunningCount(const Component& owner) const;

    // Resumes every task whose wait is over; tasks started meanwhile wait for the next frame.
    void ResumeDue();
    // Lets go of the tasks that ended.
    void Sweep();
    // How long the tasks can do without a frame, in seconds of real time from the current
    // frame: 0 when one resumes in the next frame, the time left to the earliest timed wait,
    // nothing when none waits on the clocks (a scaled wait or tween while time stands still
    // waits on whatever sets the time scale again, which happens in a frame).
    std::optional<double> SecondsUntilDue() const;

private:
    struct Entry {
        const Component* owner;
        std::weak_ptr<const Object> life;
        Task task;
        std::string name;
        bool running = false;
        bool stopped = false;
        bool Live() const { return !stopped && task; }
    };
    void Resume(Entry& entry);
    void End(Entry& entry);
    // A task awaiting a tween steps the tween; answers whether the task itself resumes.
    bool StepTween(Task::promise_type& promise);
    bool IsReady(const Entry& entry) const;
    std::optional<double> SecondsUntilDue(const Entry& entry) const;

    const Time& m_time;
    std::vector<std::unique_ptr<Entry>> m_entries;
};

} // namespace platform
