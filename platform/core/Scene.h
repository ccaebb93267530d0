#pragma once
// The loaded scene: root objects, queued destruction, look-ups and templates.
#include "platform/core/SceneObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Engine;

// A template is a builder that fills a fresh root object; the clone keeps the name.
struct Template {
    std::string name;
    std::function<void(SceneObject& root)> build;
    bool active = true;
};

class Scene {
public:
    explicit Scene(Engine& engine) : m_engine(engine) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    Engine& GetEngine() const { return m_engine; }

    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // Builds the template inactive, then activates it, so its components wake up with
    // every reference in place.
    SceneObject& Instantiate(const Template& tmpl, SceneObject* parent = nullptr);
    // Queued: takes effect at the end of the frame.
    void Destroy(SceneObject& object);
    void FlushDestroyed();

    const std::vector<std::shared_ptr<SceneObject>>& Roots() const { return m_roots; }
    void KeepAcrossLoads(SceneObject& root);
    // Destroys every root that is not kept across loads, at once.
    void Unload();

    // While building, components wake only when EndBuild runs, in hierarchy order.
    void BeginBuild() { ++m_building; }
    void EndBuild();
    bool Building() const { return m_building > 0; }

    // First component of type T in hierarchy order, inactive objects included, objects
    // waiting for destruction excluded.
    template <class T> T* FindFirst() const;
    SceneObject* FindObject(std::string_view name) const;
    // Every component in hierarchy order (used by the frame loop and the draw pass).
    std::vector<Component*> AllComponents() const;

private:
    friend class SceneObject;
    void Detach(SceneObject& object);
    void AddRoot(std::shared_ptr<SceneObject> object);

    Engine& m_engine;
    std::vector<std::shared_ptr<SceneObject>> m_roots;
    std::vector<std::weak_ptr<SceneObject>> m_destroyQueue;
    std::vector<const SceneObject*> m_persistent;
    int m_building = 0;
};

template <class T> T* Scene::FindFirst() const {
    for (const auto& root : m_roots) {
        std::vector<const SceneObject*> stack{root.get()};
        while (!stack.empty()) {
            const SceneObject* node = stack.back();
            stack.pop_back();
            if (node->DestroyPending())
                continue;
            if (auto* c = node->GetComponent<T>())
                return c;
            const auto& children = node->Children();
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                stack.push_back(it->get());
        }
    }
    return nullptr;
}

} // namespace platform
