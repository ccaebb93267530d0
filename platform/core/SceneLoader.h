#pragma once
// Which scene is loaded: the scenes by index (each a builder that fills the engine's scene),
// the one loaded last, and a load asked for during a frame, which waits for the frame's end so
// that nothing the frame still runs is destroyed under it.
#include <functional>
#include <vector>

namespace platform {

class Scene;

class SceneLoader {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneLoader(Scene& scene) : m_scene(scene) {}
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    void SetBuilders(std::vector<Builder> builders);
    // Unloads the scene (but for what is kept across loads) and builds scene `index` at once.
    // A builder's exception is logged and the scene keeps what it built.
    void LoadNow(int index);
    // The same at the end of the frame (Engine::Step); the last request wins.
    void Load(int index);
    // The load asked for since the last call, if any.
    void LoadRequested();
    int LoadedIndex() const { return m_loaded; }

private:
    void CheckIndex(int index) const; // std::out_of_range for a scene that does not exist

    Scene& m_scene;
    std::vector<Builder> m_builders;
    int m_loaded = -1;
    int m_pending = -1;
};

} // namespace platform
