/*
 * Owns the root objects and, through their children, the whole tree. Creation links an object into
 * the tree at once, while waking its components is held back as long as the building count is
 * above zero. Destruction has two stages: Destroy marks and queues, then FlushDestroyed tears the
 * components down and unlinks the object.
 */
#include "platform/core/Scene.h"

#include "platform/core/Engine.h"

#include <algorithm>

namespace platform {

Scene::~Scene() {
    // With no kept roots listed, Unload takes every root.
    m_persistent.clear();
    Unload();
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    auto object = std::make_shared<SceneObject>(std::move(name), *this);
    SceneObject& ref = *object;
    object->m_parent = parent;
    if (parent)
        parent->m_children.push_back(std::move(object));
    else
        m_roots.push_back(std::move(object));
    return ref;
}

SceneObject& Scene::Instantiate(const Template& tmpl, SceneObject* parent) {
    SceneObject& root = CreateObject(tmpl.name, parent);
    // Set directly, not through SetActive, which would sync the subtree when no build is running.
    root.m_active = false;
    BeginBuild();
    tmpl.build(root);
    root.SetName(tmpl.name);
    EndBuild();
    root.SetActive(tmpl.active);
    return root;
}

void Scene::EndBuild() {
    // Builds nest: Instantiate inside a scene builder takes the count from 1 to 2 and back to 1,
    // so nothing wakes until the outer EndBuild brings it to 0.
    if (--m_building > 0)
        return;
    for (auto* c : AllComponents()) {
        if (!c->m_awake || c->m_enableDelivered != c->IsActiveAndEnabled())
            c->Sync();
    }
}

std::vector<Component*> Scene::AllComponents() const {
    std::vector<Component*> out;
    for (const auto& root : m_roots)
        root->CollectComponents(out);
    return out;
}

void Scene::Destroy(SceneObject& object) {
    if (object.m_destroyPending)
        return;
    object.MarkDestroyPending();
    m_destroyQueue.push_back(std::static_pointer_cast<SceneObject>(object.shared_from_this()));
}

void Scene::FlushDestroyed() {
    while (!m_destroyQueue.empty()) {
        // A teardown that destroys further objects adds them to the emptied member queue, and the
        // outer loop takes them in its next round.
        auto queue = std::move(m_destroyQueue);
        m_destroyQueue.clear();
        for (auto& weak : queue) {
            auto object = weak.lock();
            if (!object)
                continue;
            std::vector<Component*> components;
            object->CollectComponents(components);
            for (auto* c : components)
                c->Teardown();
            std::erase(m_persistent, object.get());
            Detach(*object);
        }
    }
}

void Scene::Detach(SceneObject& object) {
    auto& siblings = object.m_parent ? object.m_parent->m_children : m_roots;
    std::erase_if(siblings, [&](const auto& p) { return p.get() == &object; });
}

void Scene::AddRoot(std::shared_ptr<SceneObject> object) {
    m_roots.push_back(std::move(object));
}

void Scene::KeepAcrossLoads(SceneObject& object) {
    // Unload compares roots only, so a nested object is kept by keeping its root.
    SceneObject* root = &object;
    while (root->Parent())
        root = root->Parent();
    if (std::find(m_persistent.begin(), m_persistent.end(), root) == m_persistent.end())
        m_persistent.push_back(root);
}

void Scene::Unload() {
    // Destroy only queues, so m_roots does not change under this loop.
    for (const auto& root : m_roots) {
        if (std::find(m_persistent.begin(), m_persistent.end(), root.get()) == m_persistent.end())
            Destroy(*root);
    }
    FlushDestroyed();
}

SceneObject* Scene::FindObject(std::string_view name) const {
    for (const auto& root : m_roots) {
        if (auto* found = root->FindDescendant(name); found && !found->DestroyPending())
            return found;
    }
    return nullptr;
}

} // namespace platform
