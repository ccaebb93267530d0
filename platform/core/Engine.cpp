/*
 * Runs frames over the scene's components and tracks which engine is current. Constructing an
 * engine makes it current and remembers the one before, which the destructor restores, so nested
 * engines must be destroyed in reverse order of creation. Step works from a component list taken
 * once per frame and checks before each call that the component still exists and is active.
 */
#include "platform/core/Engine.h"

#include "platform/core/Log.h"
#include "platform/core/TaskScheduler.h"

#include <stdexcept>

namespace platform {
namespace {
Engine* g_current = nullptr;
} // namespace

Engine::Engine()
    : m_scene(std::make_unique<Scene>(*this)), m_loader(*m_scene),
      m_tasks(std::make_unique<TaskScheduler>(m_time)), m_previous(g_current) {
    g_current = this;
}

Engine::~Engine() {
    // Component::Teardown stops tasks through the scheduler, so the scheduler must outlive the
    // scene. Left to member order, it would be destroyed first.
    m_scene.reset();
    m_tasks.reset();
    g_current = m_previous;
}

Engine& Engine::Current() {
    if (!g_current)
        throw std::logic_error("No engine is running");
    return *g_current;
}

bool Engine::HasCurrent() {
    return g_current != nullptr;
}

void Engine::Guard(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(e.what());
    } catch (...) {
        Log::Error("Unknown exception");
    }
}

void Engine::Step(float unscaledSeconds) {
    m_time.Advance(unscaledSeconds);

    // Snapshot: components made during this frame get their calls from the next one.
    std::vector<Component*> components = m_scene->AllComponents();
    // A callback may destroy a component later in the list, leaving its raw pointer dangling; the
    // weak lifetime is tested before that pointer is touched.
    std::vector<std::weak_ptr<const Object>> lives;
    lives.reserve(components.size());
    for (auto* c : components)
        lives.push_back(c->Lifetime());
    auto live = [&](std::size_t i) {
        return !lives[i].expired() && components[i]->IsActiveAndEnabled();
    };

    for (std::size_t i = 0; i < components.size(); ++i) {
        if (live(i) && !components[i]->m_started)
            components[i]->RunStart();
    }
    for (std::size_t i = 0; i < components.size(); ++i) {
        // A component activated by an earlier Update has not started yet, so it waits for the next
        // Step.
        if (live(i) && components[i]->m_started)
            Guard([c = components[i]] { c->Update(); });
    }
    m_tasks->ResumeDue();
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (live(i) && components[i]->m_started)
            Guard([c = components[i]] { c->LateUpdate(); });
    }
    // Queued destruction waits until the loops are done, and the load comes last so that the old
    // scene finishes its frame.
    m_scene->FlushDestroyed();
    m_tasks->Sweep();
    m_loader.LoadRequested();
}

} // namespace platform
