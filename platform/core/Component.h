#pragma once
// Behaviour attached to a scene object. The engine calls, in a stable order (hierarchy
// order, then components in the order added):
//   Awake      once, when the object is first active in hierarchy
//   OnEnable   each time the component becomes enabled and active in hierarchy
//   Start      once, before its first Update, after every Awake of the scene load
//   Update, LateUpdate   every frame while active and enabled
//   OnDisable  each time it stops being enabled and active
//   OnDestroy  when destroyed (after OnDisable), if it was ever awake
// An exception escaping any of these is logged as an error and ends only that call.
#include "platform/core/Object.h"
#include "platform/core/Task.h"

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class SceneObject;
class Engine;

class Component : public Object {
public:
    Component() = default;

    SceneObject& Owner() const { return *m_owner; }
    Engine& GetEngine() const;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Frame tasks owned by this component. The first step runs inside StartTask. A task
    // ends at its last step, when stopped, when the object becomes inactive in hierarchy
    // or when the component is destroyed. Refused (with a warning) on an inactive object.
    void StartTask(Task task, std::string name = {});
    void StopTask(std::string_view name);
    void StopAllTasks();
    bool IsTaskRunning(std::string_view name) const;
    int RunningTaskCount() const;

    // Calls `method` after `seconds` of scaled time, unless cancelled first.
    void Invoke(std::function<void()> method, float seconds, std::string name = "Invoke");
    void CancelInvoke(std::string_view name = "Invoke");

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Scene;
    friend class Engine;

    Task DelayedCall(std::function<void()> method, float seconds);
    // Brings Awake/OnEnable/OnDisable in line with the object's current state.
    void Sync();
    void Teardown();
    void RunStart();

    SceneObject* m_owner = nullptr;
    bool m_enabled = true;
    bool m_awake = false;
    bool m_enableDelivered = false;
    bool m_started = false;
    bool m_torndown = false;
};

} // namespace platform
