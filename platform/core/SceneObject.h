#pragma once
// A scene object: name, own active flag, placement, parent, ordered children, components.
// Objects are owned by the scene (roots) or by their parent; game code keeps Ref<>s.
#include "platform/core/Component.h"
#include "platform/core/Maths.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Scene;

class SceneObject : public Object {
public:
    explicit SceneObject(std::string name, Scene& scene);

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    Scene& GetScene() const { return *m_scene; }

    // Own flag, and own flag of every ancestor.
    bool ActiveSelf() const { return m_active; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool DestroyPending() const { return m_destroyPending; }

    // Hierarchy.
    SceneObject* Parent() const { return m_parent; }
    const std::vector<std::shared_ptr<SceneObject>>& Children() const { return m_children; }
    std::size_t ChildCount() const { return m_children.size(); }
    SceneObject& Child(std::size_t index) const { return *m_children.at(index); }
    // Moves under `parent` (nullptr: a root). keepWorld keeps the world placement.
    void SetParent(SceneObject* parent, bool keepWorld = true);
    SceneObject* FindChild(std::string_view name) const; // direct children only
    SceneObject* FindDescendant(std::string_view name);  // depth first, self included

    // Placement. Rotation is about the view axis in a 2D game but kept as a quaternion.
    const Vector3& LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(const Vector3& p) { m_localPosition = p; }
    const Quaternion& LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(const Quaternion& q) { m_localRotation = q; }
    const Vector3& LocalScale() const { return m_localScale; }
    void SetLocalScale(const Vector3& s) { m_localScale = s; }

    Vector3 Position() const;
    void SetPosition(const Vector3& world);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 LossyScale() const;
    float EulerZ() const { return Rotation::EulerZ(Rotation()); }
    void SetEulerZ(float degrees) { SetRotation(Rotation::FromEulerZ(degrees)); }
    void RotateZ(float degrees) {
        m_localRotation = m_localRotation * Rotation::FromEulerZ(degrees);
    }
    // World point of a local point, and back.
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;

    // Components.
    template <class T, class... Args> T& AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    // Self first, then descendants depth first; inactive ones included.
    template <class T> T* GetComponentInChildren() const;
    template <class T> std::vector<T*> GetComponentsInChildren() const;
    const std::vector<std::shared_ptr<Component>>& Components() const { return m_components; }

private:
    friend class Scene;
    friend class Component;

    void AttachComponent(std::shared_ptr<Component> component);
    void SyncSubtree();
    void CollectComponents(std::vector<Component*>& out) const;
    void MarkDestroyPending();

    std::string m_name;
    Scene* m_scene;
    bool m_active = true;
    bool m_destroyPending = false;
    SceneObject* m_parent = nullptr;
    std::vector<std::shared_ptr<SceneObject>> m_children;
    std::vector<std::shared_ptr<Component>> m_components;
    Vector3 m_localPosition{0, 0, 0};
    Quaternion m_localRotation{1, 0, 0, 0};
    Vector3 m_localScale{1, 1, 1};
};

template <class T, class... Args> T& SceneObject::AddComponent(Args&&... args) {
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *component;
    AttachComponent(std::move(component));
    return ref;
}

template <class T> T* SceneObject::GetComponent() const {
    for (const auto& c : m_components) {
        if (auto* match = dynamic_cast<T*>(c.get()))
            return match;
    }
    return nullptr;
}

template <class T> T* SceneObject::GetComponentInChildren() const {
    if (auto* own = GetComponent<T>())
        return own;
    for (const auto& child : m_children) {
        if (auto* found = child->GetComponentInChildren<T>())
            return found;
    }
    return nullptr;
}

template <class T> std::vector<T*> SceneObject::GetComponentsInChildren() const {
    std::vector<T*> out;
    for (const auto& c : m_components) {
        if (auto* match = dynamic_cast<T*>(c.get()))
            out.push_back(match);
    }
    for (const auto& child : m_children) {
        auto more = child->GetComponentsInChildren<T>();
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}

template <class T> T* Component::GetComponent() const {
    return Owner().GetComponent<T>();
}

template <class T> T* Component::GetComponentInChildren() const {
    return Owner().GetComponentInChildren<T>();
}

} // namespace platform
