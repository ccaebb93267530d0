#pragma once
// What the board shows beside its pieces to help the player: the water's reach with the mark
// of a junction's side, and the glow of a hinted cell.
namespace platform {
class Scene;
class SceneObject;
class ResourceStore;
} // namespace platform
struct World;

namespace BoardAids {

// On the board's object, after its PipesController: fills world.hintGlow.
void Build(platform::Scene& scene, const platform::ResourceStore& art, World& world,
           platform::SceneObject& boardObject);

} // namespace BoardAids
