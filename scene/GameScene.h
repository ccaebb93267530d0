#pragma once
// The one scene of the game, as an editor would hold it: every object, component, setting,
// template and button target.
namespace platform {
class Engine;
class Scene;
} // namespace platform

namespace GameScene {

// Makes the game scene the engine's scene 0.
void Register(platform::Engine& engine);

void Build(platform::Scene& scene);

} // namespace GameScene
