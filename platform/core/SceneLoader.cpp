/*
 * Swaps scenes by index: the old content is unloaded, then the chosen builder fills the same Scene
 * object between BeginBuild and EndBuild.
 */
#include "platform/core/SceneLoader.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

void SceneLoader::SetBuilders(std::vector<Builder> builders) {
    m_builders = std::move(builders);
}

void SceneLoader::CheckIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(m_builders.size()))
        throw std::out_of_range("No scene with index " + std::to_string(index));
}

void SceneLoader::LoadNow(int index) {
    CheckIndex(index);
    m_scene.Unload();
    m_loaded = index;
    m_scene.BeginBuild();
    // Guarded so that EndBuild still runs after a throwing builder; otherwise the building count
    // would stay raised and hold back later wake-ups.
    Engine::Guard([&] { m_builders[index](m_scene); });
    m_scene.EndBuild();
}

void SceneLoader::Load(int index) {
    CheckIndex(index);
    m_pending = index;
}

void SceneLoader::LoadRequested() {
    // The request is cleared before loading, so a Load called by the builder stays pending for the
    // next call.
    if (m_pending >= 0)
        LoadNow(std::exchange(m_pending, -1));
}

} // namespace platform
