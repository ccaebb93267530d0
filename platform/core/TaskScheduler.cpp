/*
 * Runs the coroutines of components. Start takes a task over and runs its first step; each
 * ResumeDue then resumes the entries whose wait, written into the promise by an awaiter or by
 * StepTween, has ended. An ended entry stays in the list until Sweep removes it after the pass, so
 * a task may start or stop others while the list is being walked.
 */
#include "platform/core/TaskScheduler.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"

#include <algorithm>

namespace platform {

void TaskScheduler::Start(Component& owner, Task task, std::string name) {
    if (!task)
        return;
    // Each entry has its own allocation, so the reference given to Resume stays valid when the
    // task starts others and the list grows.
    m_entries.push_back(
        std::make_unique<Entry>(Entry{&owner, owner.Lifetime(), std::move(task), std::move(name)}));
    Resume(*m_entries.back());
}

void TaskScheduler::End(Entry& entry) {
    entry.stopped = true;
    // A task that stops itself is still executing, and its frame must not be destroyed under it;
    // Resume calls End again once it has suspended.
    if (!entry.running)
        entry.task = {};
}

void TaskScheduler::Resume(Entry& entry) {
    entry.running = true;
    entry.task.Promise().wait = Task::Wait::None;
    if (StepTween(entry.task.Promise()))
        entry.task.Resume();
    entry.running = false;
    // Set by the task body or by a throwing tween. The entry is ended before the error is rethrown
    // inside Guard.
    if (auto error = std::exchange(entry.task.Promise().error, nullptr)) {
        End(entry);
        Engine::Guard([&] { std::rethrow_exception(error); });
    } else if (entry.task.Done() || entry.stopped) {
        End(entry);
    }
}

// True lets the task run on: it awaits no tween, or Advance has just returned true. An unfinished
// tween is put back with a wait for the next frame, so it advances once per frame.
bool TaskScheduler::StepTween(Task::promise_type& promise) {
    Tween* tween = std::exchange(promise.tween, nullptr);
    if (tween == nullptr)
        return true;
    try {
        if (tween->Advance())
            return true;
    } catch (...) {
        promise.error = std::current_exception();
        return false;
    }
    promise.tween = tween;
    promise.wait = Task::Wait::NextFrame;
    promise.suspendedFrame = m_time.FrameCount();
    return false;
}

bool TaskScheduler::IsReady(const Entry& entry) const {
    const auto& p = entry.task.Promise();
    // At least one frame must pass, even for a wait of zero seconds: a task suspended in frame 7
    // is ready in frame 8 at the earliest.
    if (p.suspendedFrame >= m_time.FrameCount())
        return false;
    switch (p.wait) {
    case Task::Wait::ScaledUntil:
        return m_time.ScaledTime() >= p.until;
    case Task::Wait::UnscaledUntil:
        return m_time.UnscaledTime() >= p.until;
    case Task::Wait::None:
    case Task::Wait::NextFrame:
        break;
    }
    return true;
}

std::optional<double> TaskScheduler::SecondsUntilDue(const Entry& entry) const {
    const auto& p = entry.task.Promise();
    switch (p.wait) {
    case Task::Wait::ScaledUntil:
        if (m_time.TimeScale() <= 0)
            return std::nullopt;
        // Converts scaled time to real seconds: due at 12, now at 10, a time scale of 0.5 gives 4.
        return std::max(0.0, (p.until - m_time.ScaledTime()) / m_time.TimeScale());
    case Task::Wait::UnscaledUntil:
        return std::max(0.0, p.until - m_time.UnscaledTime());
    case Task::Wait::NextFrame:
        // A scaled tween stands still while the time scale is 0: the game is paused under it.
        if (p.tween && p.tween->CountedOn() == Tween::Scaled && m_time.TimeScale() <= 0)
            return std::nullopt;
        break;
    case Task::Wait::None:
        break;
    }
    return 0.0;
}

// The smallest wait among live tasks; empty when there are none or all of them stand still with
// the time scale at 0.
std::optional<double> TaskScheduler::SecondsUntilDue() const {
    std::optional<double> soonest;
    for (const auto& entry : m_entries) {
        if (!entry->Live() || entry->life.expired())
            continue;
        const std::optional<double> due = SecondsUntilDue(*entry);
        if (due && (!soonest || *due < *soonest))
            soonest = due;
    }
    return soonest;
}

void TaskScheduler::ResumeDue() {
    const std::size_t count = m_entries.size(); // tasks started during this pass wait a frame
    for (std::size_t i = 0; i < count && i < m_entries.size(); ++i) {
        Entry& entry = *m_entries[i];
        if (entry.Live() && !entry.life.expired() && IsReady(entry))
            Resume(entry);
    }
    Sweep();
}

void TaskScheduler::Sweep() {
    std::erase_if(m_entries, [](const std::unique_ptr<Entry>& e) {
        if (e->running || e->Live())
            return false;
        e->task = {};
        return true;
    });
}

void TaskScheduler::Stop(const Component& owner, std::string_view name) {
    // Names need not be unique: every live task of this owner with the name is ended.
    for (auto& e : m_entries)
        if (e->owner == &owner && e->Live() && e->name == name)
            End(*e);
}

void TaskScheduler::StopAll(const Component& owner) {
    for (auto& e : m_entries)
        if (e->owner == &owner && e->Live())
            End(*e);
}

bool TaskScheduler::IsRunning(const Component& owner, std::string_view name) const {
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const auto& e) {
        return e->owner == &owner && e->Live() && e->name == name;
    });
}

int TaskScheduler::RunningCount(const Component& owner) const {
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(), [&](const auto& e) {
        return e->owner == &owner && e->Live();
    }));
}

} // namespace platform
