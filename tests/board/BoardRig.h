#pragma once
// The puzzle board as the game scene holds it, on a headless engine: a camera, the board
// object with its Grid, GridInput and PipesController, the pieces' parent, the handle, the
// water spray, the cactus, and the object of the level controller and loader. Shared by the
// board tests and the benchmarks, so it uses nothing from the test framework.
#include "board/CactusController.h"
#include "board/Grid.h"
#include "board/GridInput.h"
#include "board/PieceCatalogue.h"
#include "board/PipeFill.h"
#include "board/PipesController.h"
#include "board/WaterReach.h"
#include "levels/LevelController.h"
#include "levels/LevelLoader.h"
#include "platform/AnimationPlayer.h"
#include "platform/Camera.h"
#include "platform/ParticleEmitter.h"
#include "platform/SpriteRenderer.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/storage/ResourceStore.h"

#include <memory>
#include <string>
#include <vector>

namespace boardtest {

using namespace platform;

// A picture that needs no file: the tests only compare which one is shown.
inline Sprite NamedSprite(const std::string& path) {
    auto asset = std::make_shared<SpriteAsset>();
    asset->path = path;
    asset->width = asset->height = 256;
    return asset;
}

// One clip of `frames` pictures over `length` seconds, named after the controller.
inline std::shared_ptr<const AnimationController>
FillController(const std::string& name, const std::string& prefix, int frames, float length) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    for (int k = 1; k <= frames; ++k)
        clip->frames.push_back(NamedSprite(prefix + std::to_string(k)));
    auto controller = std::make_shared<AnimationController>();
    controller->name = name;
    controller->states.push_back(clip);
    return controller;
}

// The board's catalogue from the game's piece table; each fill clip lasts `fillLength`.
inline std::vector<PipesController::PipeSection> Catalogue(float fillLength) {
    std::vector<PipesController::PipeSection> sections;
    for (const PieceInfo& info : PieceCatalogue::Entries()) {
        PipesController::PipeSection section;
        section.m_connections = info.connections;
        if (info.typeId != PieceCatalogue::EMPTY) {
            section.sprite = NamedSprite(info.sprite);
            section.fillControllerUp =
                FillController(info.name + " up", info.fillUpPrefix, info.fillFrames, fillLength);
            section.fillControllerDown = FillController(info.name + " down", info.fillDownPrefix,
                                                        info.fillFrames, fillLength);
            for (const auto& reverse : info.reverseFill)
                section.reverseFill.push_back({reverse.angle, reverse.direction});
        }
        sections.push_back(std::move(section));
    }
    return sections;
}

struct RigOptions {
    // Without the level controller nothing counts moves or ends the level; only the tap
    // reaches the board, and a solved board runs its completion sequence.
    bool withController = true;
    bool loadPack1 = false; // a LevelLoader with the shipped Pack1 on the controller's object
    float fillLength = 0.2f;
    float handleTurnSpeed = 720; // degrees per second: about half a second of handle
};

class BoardRig {
public:
    explicit BoardRig(const RigOptions& options = {}) {
        headless::Options engineOptions;
        engineOptions.content = SAGUARO_CONTENT_DIR;
        headless::Install(engine, engineOptions);
        Scene& scene = engine.GetScene();
        scene.BeginBuild();

        SceneObject& cameraObject = scene.CreateObject("Main Camera");
        camera = &cameraObject.AddComponent<Camera>();
        camera->orthographicSize = 5;

        // Eight columns by five rows of one unit, centred on the origin; rows count down the
        // screen, as the board's TOP neighbour is the previous row.
        SceneObject& boardObject = scene.CreateObject("Board");
        grid = &boardObject.AddComponent<Corvane::Grid>();
        grid->m_MatrixSize = {8, 5};
        grid->m_Size = {8, 5};
        grid->m_Pivot = {0.5f, 0.5f};
        grid->m_Normal = {1, -1};
        input = &boardObject.AddComponent<Corvane::GridInput>();
        input->camera = camera;
        board = &boardObject.AddComponent<PipesController>();
        pipesParent = &scene.CreateObject("Pipes", &boardObject);
        handle = &scene.CreateObject("Handle", &boardObject);
        handle->AddComponent<SpriteRenderer>().SetSprite(NamedSprite("Sprites/handle"));
        handle->SetPosition({-3.5f, 2.2f, 0});
        SceneObject& waterObject = scene.CreateObject("Water", &boardObject);
        water = &waterObject.AddComponent<ParticleEmitter>();
        water->sprite = NamedSprite("Sprites/water_drop");

        board->m_pipesInfo = Catalogue(options.fillLength);
        reach = &boardObject.AddComponent<WaterReach>();
        for (const PipesController::PipeSection& section : board->m_pipesInfo) {
            reach->m_plainSprites.push_back(section.sprite);
            reach->m_reachSprites.push_back(
                section.sprite ? NamedSprite(section.sprite->path + "_reach") : Sprite{});
        }
        board->m_pipesParent = pipesParent;
        board->m_water = water;
        // Pictures are 256 pixels at 100 pixels per unit; a cell is one unit.
        board->m_PipeScaleMultiplier = 100.0f / 256.0f;
        board->m_rotationCurve = Curve::EaseInOut();
        board->m_handle = handle;
        board->m_handleTurnSpeed = options.handleTurnSpeed;

        SceneObject& cactusObject = scene.CreateObject("Cactus");
        cactusObject.SetPosition({4.5f, -2.0f, 0});
        cactusRenderer = &cactusObject.AddComponent<SpriteRenderer>();
        cactusAnimator = &cactusObject.AddComponent<AnimationPlayer>();
        cactus = &cactusObject.AddComponent<CactusController>();
        for (int i = 0; i < 4; ++i)
            cactus->m_sprites.push_back(NamedSprite("Sprites/cactus_" + std::to_string(i)));

        if (options.withController) {
            SceneObject& levelsObject = scene.CreateObject("Levels");
            controller = &levelsObject.AddComponent<LevelController>();
            if (options.loadPack1) {
                loader = &levelsObject.AddComponent<LevelLoader>();
                loader->m_packs.push_back({"Pack1", "Levels/Pack1", false});
            }
        }
        scene.EndBuild();
        if (!options.withController) {
            input->OnTap.Subscribe(board, &PipesController::Rotate);
            board->OnPipesConnected.Subscribe(board, &PipesController::PlayCompletedAnimation);
        }
        headless::StepFrames(engine, 1);
    }

    Scene& scene() { return engine.GetScene(); }
    float RotationDuration() const { return board->m_rotationDuration; }

    Vector2 ScreenPointOf(Vector2Int cell) const {
        return camera->WorldToScreenPoint(grid->IndexToWorldPosition(cell));
    }

    // A finger on the cell for one frame, then lifted.
    void Tap(Vector2Int cell) {
        Input& in = engine.GetInput();
        in.pointerPosition = ScreenPointOf(cell);
        in.pointerHeld = in.pointerPressed = true;
        headless::StepFrames(engine, 1);
        in.pointerHeld = false;
        in.pointerReleased = true;
    }
    // A tap, then frames until its turn has ended.
    void TapAndSettle(Vector2Int cell) {
        Tap(cell);
        headless::StepSeconds(engine, RotationDuration() + 2 * headless::FRAME_TIME);
    }

    Engine engine;
    Camera* camera = nullptr;
    Corvane::Grid* grid = nullptr;
    Corvane::GridInput* input = nullptr;
    PipesController* board = nullptr;
    WaterReach* reach = nullptr;
    SceneObject* pipesParent = nullptr;
    SceneObject* handle = nullptr;
    ParticleEmitter* water = nullptr;
    CactusController* cactus = nullptr;
    SpriteRenderer* cactusRenderer = nullptr;
    AnimationPlayer* cactusAnimator = nullptr;
    LevelController* controller = nullptr;
    LevelLoader* loader = nullptr;
};

} // namespace boardtest
