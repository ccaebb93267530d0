/*
 * Turns changes in a component's enabled flag and its object's active state into lifecycle calls,
 * and passes frame tasks on to the engine's scheduler. Sync compares the wanted state with flags
 * that record what was already delivered, so repeating it delivers nothing twice. Teardown sends
 * the closing calls, and after it Sync does nothing. The lifecycle calls run through
 * Engine::Guard, so an exception in one does not skip the steps that follow.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TaskScheduler.h"

namespace platform {

Engine& Component::GetEngine() const {
    return m_owner->GetScene().GetEngine();
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    // While the scene is being built only the flag changes; this call sends no Awake or OnEnable.
    if (!m_owner->GetScene().Building())
        Sync();
}

bool Component::IsActiveAndEnabled() const {
    return m_enabled && !m_torndown && m_owner->ActiveInHierarchy();
}

void Component::Sync() {
    if (m_torndown)
        return;
    const bool live = m_owner->ActiveInHierarchy();
    if (live && !m_awake) {
        // Set before the call, so that a Sync re-entered from Awake does not run Awake again.
        m_awake = true;
        Engine::Guard([this] { Awake(); });
    }
    // Read afresh, because Awake may have disabled the component, deactivated its object or torn
    // it down.
    const bool shouldRun = m_enabled && m_owner->ActiveInHierarchy() && !m_torndown;
    if (shouldRun && !m_enableDelivered) {
        m_enableDelivered = true;
        Engine::Guard([this] { OnEnable(); });
    } else if (!shouldRun && m_enableDelivered) {
        m_enableDelivered = false;
        Engine::Guard([this] { OnDisable(); });
    }
    // Disabling just the component leaves its tasks running; it takes an inactive object to stop
    // them here.
    if (!m_owner->ActiveInHierarchy())
        GetEngine().GetTasks().StopAll(*this);
}

void Component::Teardown() {
    if (m_torndown)
        return;
    GetEngine().GetTasks().StopAll(*this);
    if (m_enableDelivered) {
        m_enableDelivered = false;
        Engine::Guard([this] { OnDisable(); });
    }
    // From here StartTask refuses, so OnDestroy cannot leave a new task behind.
    m_torndown = true;
    if (m_awake)
        Engine::Guard([this] { OnDestroy(); });
}

void Component::RunStart() {
    // Marked before the call, so a Start that throws is not retried and Update still follows.
    m_started = true;
    Engine::Guard([this] { Start(); });
}

void Component::StartTask(Task task, std::string name) {
    if (!m_owner->ActiveInHierarchy() || m_torndown) {
        Log::Warning("Task \"" + name + "\" not started: \"" + m_owner->Name() + "\" is inactive");
        return;
    }
    GetEngine().GetTasks().Start(*this, std::move(task), std::move(name));
}

void Component::StopTask(std::string_view name) {
    GetEngine().GetTasks().Stop(*this, name);
}

void Component::StopAllTasks() {
    GetEngine().GetTasks().StopAll(*this);
}

bool Component::IsTaskRunning(std::string_view name) const {
    return GetEngine().GetTasks().IsRunning(*this, name);
}

int Component::RunningTaskCount() const {
    return GetEngine().GetTasks().RunningCount(*this);
}

// Both parameters are by value so that they live in the coroutine's own frame across the wait; a
// reference could dangle by then.
Task Component::DelayedCall(std::function<void()> method, float seconds) {
    co_await WaitSeconds{seconds};
    method();
}

void Component::Invoke(std::function<void()> method, float seconds, std::string name) {
    StartTask(DelayedCall(std::move(method), seconds), std::move(name));
}

void Component::CancelInvoke(std::string_view name) {
    StopTask(name);
}

} // namespace platform
