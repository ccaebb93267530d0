#pragma once
// The pictures and animations the scene hands to its components: piece sections with their
// fill animations, the cactus's health pictures and its appearance, the button art.
#include "board/PipesController.h"
#include "platform/AnimationPlayer.h"
#include "platform/SpriteAsset.h"

#include <memory>
#include <string_view>
#include <vector>

namespace platform {
class ResourceStore;
}

namespace SceneArt {

// A picture by its name under Sprites/ ("cell" → Sprites/cell); a missing one is handled as
// the resource store's missing-picture setting says.
platform::Sprite Load(const platform::ResourceStore& resources, std::string_view name);

// One section per catalogue entry, indexed by type id (entry 0, the empty cell, has none).
std::vector<PipesController::PipeSection> PipeSections(const platform::ResourceStore& resources);

// The withered-to-healthy pictures, index = health.
std::vector<platform::Sprite> CactusHealthSprites(const platform::ResourceStore& resources);

// Grows the cactus out of the sand when a level starts.
std::shared_ptr<const platform::AnimationController> CactusAppearance();

// A bounce for popups and result stars.
std::shared_ptr<const platform::AnimationController> PopIn();

} // namespace SceneArt
