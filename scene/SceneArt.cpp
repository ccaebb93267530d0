/*
 * Turns picture names and the piece catalogue into sprites, per-piece sections and one-state
 * animation controllers for the scene's components. Pictures come through the ResourceStore the
 * caller passes in, while the cactus and pop-in animations are made from curves alone. Controllers
 * are filled in here and handed out as pointers to const, so whoever shares one cannot alter it.
 */
#include "scene/SceneArt.h"

#include "board/PieceCatalogue.h"
#include "platform/storage/ResourceStore.h"

#include <string>

using namespace platform;

namespace SceneArt {

namespace {

// Seconds one fill picture sequence takes at speed 1; the board's fill speed divides it.
constexpr float FILL_CLIP_LENGTH = 0.24f;

std::shared_ptr<const AnimationController> FillController(const ResourceStore& resources,
                                                          const std::string& prefix, int frames,
                                                          const std::string& name) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    // The length does not depend on the frame count, so pieces with more pictures still fill in
    // the same time.
    clip->length = FILL_CLIP_LENGTH;
    // Picture numbers start at 1: three frames load the prefix followed by 1, 2 and 3.
    for (int i = 1; i <= frames; ++i)
        clip->frames.push_back(resources.LoadSprite(prefix + std::to_string(i)));
    auto controller = std::make_shared<AnimationController>();
    controller->name = name;
    controller->states.push_back(std::move(clip));
    return controller;
}

} // namespace

Sprite Load(const ResourceStore& resources, std::string_view name) {
    // The view is copied into a string first because the two cannot be joined with + directly.
    return resources.LoadSprite("Sprites/" + std::string(name));
}

std::vector<PipesController::PipeSection> PipeSections(const ResourceStore& resources) {
    std::vector<PipesController::PipeSection> sections;
    for (const PieceInfo& piece : PieceCatalogue::Entries()) {
        PipesController::PipeSection section;
        section.m_connections = piece.connections;
        if (piece.typeId != PieceCatalogue::EMPTY) {
            section.sprite = resources.LoadSprite(piece.sprite);
            section.fillControllerUp = FillController(resources, piece.fillUpPrefix,
                                                      piece.fillFrames, piece.name + "_fill_up");
            section.fillControllerDown = FillController(
                resources, piece.fillDownPrefix, piece.fillFrames, piece.name + "_fill_down");
            for (const auto& reverse : piece.reverseFill)
                section.reverseFill.push_back({reverse.angle, reverse.direction});
        }
        // The empty entry is pushed too, without sprite or controllers; skipping it would shift
        // every later section off its type id.
        sections.push_back(std::move(section));
    }
    return sections;
}

std::vector<Sprite> CactusHealthSprites(const ResourceStore& resources) {
    std::vector<Sprite> sprites;
    for (int health = 0; health < 4; ++health)
        sprites.push_back(Load(resources, "cactus_" + std::to_string(health)));
    return sprites;
}

std::shared_ptr<const AnimationController> CactusAppearance() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Appear";
    // Matches the m_spawnTime that WorldBuilder gives the cactus; retime them together.
    clip->length = 0.6f;
    // Overshoots a little and settles, like a plant popping out of the sand.
    clip->scale = Curve({{0, 0.2f, 0, 0}, {0.7f, 1.12f, 0, 0}, {1, 1, 0, 0}});
    // Opaque at key 0.5, before the scale peaks at 0.7, so the overshoot shows on a solid picture.
    clip->alpha = Curve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 1, 0, 0}});
    auto controller = std::make_shared<AnimationController>();
    controller->name = "Cactus";
    controller->states.push_back(std::move(clip));
    return controller;
}

std::shared_ptr<const AnimationController> PopIn() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "PopIn";
    clip->length = 0.3f;
    // Ends at exactly 1, leaving the object at its own size.
    clip->scale = Curve({{0, 0.6f, 0, 0}, {0.65f, 1.08f, 0, 0}, {1, 1, 0, 0}});
    auto controller = std::make_shared<AnimationController>();
    controller->name = "PopIn";
    controller->states.push_back(std::move(clip));
    return controller;
}

} // namespace SceneArt
