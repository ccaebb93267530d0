/*
 * Equips the board's object with a WaterReach component holding plain and reached sprites for the
 * pieces, and hangs two hidden markers under it. The exit mark goes to WaterReach as an object.
 * The glow goes out through world.hintGlow, which GameScene later hands to the hint controller.
 */
#include "scene/BoardAids.h"

#include "board/PieceCatalogue.h"
#include "board/PipesController.h"
#include "board/WaterReach.h"
#include "platform/SpriteRenderer.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/ResourceStore.h"
#include "scene/SceneArt.h"
#include "scene/WorldBuilder.h"

using namespace platform;

namespace BoardAids {

namespace {

// Over the pieces (50), under the keyboard's cursor (58).
constexpr int ORDER_EXIT_MARK = 52;
constexpr int ORDER_HINT_GLOW = 56;

SpriteRenderer& Marker(Scene& scene, const char* name, SceneObject& boardObject, Sprite sprite,
                       float size, int order) {
    SceneObject& object = scene.CreateObject(name, &boardObject);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetSize({size, size});
    renderer.SetSortingOrder(order);
    // Hidden until its user activates the object, which the returned renderer leads back to
    // through Owner().
    object.SetActive(false);
    return renderer;
}

} // namespace

void Build(Scene& scene, const ResourceStore& art, World& world, SceneObject& boardObject) {
    auto& reach = boardObject.AddComponent<WaterReach>();
    // Both lists grow by one per catalogue entry, in the same order, so one index serves both.
    // EMPTY adds blank sprites rather than being skipped, which would shift the indices after it.
    for (const PieceInfo& piece : PieceCatalogue::Entries()) {
        const bool placed = piece.typeId != PieceCatalogue::EMPTY;
        reach.m_plainSprites.push_back(placed ? art.LoadSprite(piece.sprite) : Sprite{});
        reach.m_reachSprites.push_back(placed ? art.LoadSprite(piece.sprite + "_reach") : Sprite{});
    }
    const float cell = WorldBuilder::CELL;
    reach.m_exitMark.Reset(&Marker(scene, "JunctionExit", boardObject,
                                   SceneArt::Load(art, "reach_exit"), cell * 0.5f, ORDER_EXIT_MARK)
                                .Owner());
    world.hintGlow = &Marker(scene, "HintGlow", boardObject, SceneArt::Load(art, "hint_glow_1"),
                             cell, ORDER_HINT_GLOW);
}

} // namespace BoardAids
