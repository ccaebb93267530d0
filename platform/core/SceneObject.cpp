/*
 * Keeps the object tree and derives world placement from it. Only local position, rotation and
 * scale are stored; world values are worked out on each call by walking up the parents, so a moved
 * parent carries its subtree along without any update. Changes to the active state or the
 * component list lead to Sync calls, unless the scene is building, when EndBuild makes them later.
 */
#include "platform/core/SceneObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

#include <algorithm>

namespace platform {

SceneObject::SceneObject(std::string name, Scene& scene)
    : m_name(std::move(name)), m_scene(&scene) {}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* node = this; node; node = node->m_parent) {
        if (!node->m_active)
            return false;
    }
    return true;
}

void SceneObject::SetActive(bool active) {
    if (m_active == active)
        return;
    m_active = active;
    if (!m_scene->Building())
        SyncSubtree();
}

void SceneObject::CollectComponents(std::vector<Component*>& out) const {
    // Own components come before those of the children; EndBuild and FlushDestroyed follow this
    // order.
    for (const auto& c : m_components)
        out.push_back(c.get());
    for (const auto& child : m_children)
        child->CollectComponents(out);
}

void SceneObject::SyncSubtree() {
    // A snapshot with liveness tokens: a callback may restructure or destroy parts of the tree.
    std::vector<Component*> components;
    CollectComponents(components);
    std::vector<std::weak_ptr<const Object>> lives;
    lives.reserve(components.size());
    for (auto* c : components)
        lives.push_back(c->Lifetime());
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (!lives[i].expired())
            components[i]->Sync();
    }
}

void SceneObject::AttachComponent(std::shared_ptr<Component> component) {
    // The owner is set and the component listed before Sync, so code run by it can already reach
    // both.
    component->m_owner = this;
    Component* raw = component.get();
    m_components.push_back(std::move(component));
    if (!m_scene->Building())
        raw->Sync();
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
    if (parent == m_parent)
        return;
    // World values depend on the parent chain, so they are read before the link changes.
    const Vector3 worldPos = Position();
    const Quaternion worldRot = Rotation();
    const Vector3 worldScale = LossyScale();
    // Detach drops the owning pointer; without this one the object could die midway.
    std::shared_ptr<SceneObject> self = std::static_pointer_cast<SceneObject>(shared_from_this());
    const bool wasActive = ActiveInHierarchy();
    // Detach searches the old parent's list, so m_parent may change only afterwards.
    m_scene->Detach(*this);
    m_parent = parent;
    if (parent)
        parent->m_children.push_back(self);
    else
        m_scene->AddRoot(self);
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // A world scale of 2 under a parent of scale 4 becomes a local scale of 0.5.
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1, 1, 1);
        m_localScale = worldScale / parentScale;
    }
    if (wasActive != ActiveInHierarchy() && !m_scene->Building())
        SyncSubtree();
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (const auto& child : m_children) {
        if (child->m_name == name)
            return child.get();
    }
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) {
    if (m_name == name)
        return this;
    for (const auto& child : m_children) {
        if (auto* found = child->FindDescendant(name))
            return found;
    }
    return nullptr;
}

Vector3 SceneObject::Position() const {
    return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
}

void SceneObject::SetPosition(const Vector3& world) {
    m_localPosition = m_parent ? m_parent->InverseTransformPoint(world) : world;
}

Quaternion SceneObject::Rotation() const {
    return m_parent ? m_parent->Rotation() * m_localRotation : m_localRotation;
}

void SceneObject::SetRotation(const Quaternion& world) {
    // Cancels the parent's turn: 90 degrees in the world under a parent at 30 is stored as 60.
    m_localRotation = m_parent ? glm::inverse(m_parent->Rotation()) * world : world;
}

Vector3 SceneObject::LossyScale() const {
    return m_parent ? m_parent->LossyScale() * m_localScale : m_localScale;
}

Vector3 SceneObject::TransformPoint(const Vector3& local) const {
    // Scale, then rotation, then translation: for an unrotated object at (10, 0, 0) with scale 2,
    // local (3, 0, 0) becomes (16, 0, 0).
    return Position() + Rotation() * (LossyScale() * local);
}

Vector3 SceneObject::InverseTransformPoint(const Vector3& world) const {
    const Vector3 scale = LossyScale();
    const Vector3 unrotated = glm::inverse(Rotation()) * (world - Position());
    // An axis scaled to 0 cannot be undone; its coordinate comes back as 0 instead of infinity or
    // NaN.
    auto safeDiv = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
    return {safeDiv(unrotated.x, scale.x), safeDiv(unrotated.y, scale.y),
            safeDiv(unrotated.z, scale.z)};
}

void SceneObject::MarkDestroyPending() {
    // The whole subtree is marked at once, so FindFirst skips it and a later Destroy of a
    // descendant returns early.
    m_destroyPending = true;
    for (auto& child : m_children)
        child->MarkDestroyPending();
}

} // namespace platform
