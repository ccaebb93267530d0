#include "scene/WorldBuilder.h"

#include "board/CactusController.h"
#include "board/Grid.h"
#include "board/GridCursor.h"
#include "board/GridInput.h"
#include "board/GridRendererMesh.h"
#include "board/PipesController.h"
#include "flow/GameplayController.h"
#include "levels/LevelController.h"
#include "levels/LevelLoader.h"
#include "platform/Camera.h"
#include "platform/Mesh.h"
#include "platform/ParticleEmitter.h"
#include "platform/SpriteRenderer.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/ResourceStore.h"
#include "presentation/CameraAspectFitter.h"
#include "presentation/OrientationLayout.h"
#include "scene/BoardAids.h"
#include "scene/PortraitBoard.h"
#include "scene/SceneArt.h"

using namespace platform;

namespace WorldBuilder {

namespace {

// Drawing order of the world, back to front.
constexpr int ORDER_BACKGROUND = -100;
constexpr int ORDER_BOARD = 10;
constexpr int ORDER_GRID_LINES = 20;
constexpr int ORDER_SOURCE = 40;
constexpr int ORDER_HANDLE = 45;
constexpr int ORDER_HOVER = 48;
constexpr int ORDER_CACTUS = 55;
constexpr int ORDER_CURSOR = 58;
constexpr int ORDER_WATER = 60;

SpriteRenderer& SpriteObject(Scene& scene, const std::string& name, SceneObject* parent,
                             Sprite sprite, Vector2 size, int order) {
    SceneObject& object = scene.CreateObject(name, parent);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetSize(size);
    renderer.SetSortingOrder(order);
    return renderer;
}

Vector3 CellCentre(int row, int column) {
    const float left = BOARD_X - CELL * COLUMNS * 0.5f;
    const float top = BOARD_Y + CELL * ROWS * 0.5f;
    return {left + CELL * (float(column) + 0.5f), top - CELL * (float(row) + 0.5f), 0};
}

void BuildBoard(Scene& scene, const ResourceStore& art, World& world, SceneObject& parent) {
    SceneObject& boardObject = scene.CreateObject("Board", &parent);
    boardObject.SetPosition({BOARD_X, BOARD_Y, 0});
    SpriteObject(scene, "BoardPanel", &boardObject, SceneArt::Load(art, "board_panel"),
                 {CELL * COLUMNS + 2 * PANEL_MARGIN, CELL * ROWS + 2 * PANEL_MARGIN}, ORDER_BOARD);

    auto& grid = boardObject.AddComponent<Corvane::Grid>();
    grid.m_MatrixSize = {COLUMNS, ROWS};
    grid.m_Size = {CELL * COLUMNS, CELL * ROWS};
    grid.m_Pivot = {0.5f, 0.5f};
    grid.m_Normal = {1, -1}; // columns run right, rows run down the screen
    boardObject.AddComponent<Corvane::GridInput>().camera.Reset(world.camera);

    // Faint lines between the cells, so that an empty cell still reads as a place.
    boardObject.AddComponent<MeshFilter>();
    auto& lines = boardObject.AddComponent<MeshRenderer>();
    lines.GetMaterial().color = {0.55f, 0.32f, 0.16f, 0.28f};
    lines.SetSortingOrder(ORDER_GRID_LINES);
    auto& gridLines =
        boardObject.AddComponent<Corvane::GridRendererMesh>(); // finds the grid beside it
    gridLines.m_width = 0.035f;

    SceneObject& pipes = scene.CreateObject("Pipes", &boardObject);

    // The keyboard's cursor and the mouse's highlight, under the pieces' outlines and over
    // them, both hidden until used.
    auto& cursor = boardObject.AddComponent<Corvane::GridCursor>();
    cursor.startCell = PipesController::START_INDEX;
    cursor.hover.Reset(&SpriteObject(scene, "CellHover", &boardObject,
                                     SceneArt::Load(art, "cell_hover"), {CELL, CELL}, ORDER_HOVER));
    cursor.cursor.Reset(&SpriteObject(scene, "CellCursor", &boardObject,
                                      SceneArt::Load(art, "cell_cursor"),
                                      {CELL * 1.04f, CELL * 1.04f}, ORDER_CURSOR));
    cursor.hover->Owner().SetActive(false);
    cursor.cursor->Owner().SetActive(false);
    world.cursor = &cursor;

    // The source stands on the first cell, and turns with the board; its handle turns when the
    // board is solved.
    const Vector3 sourceAt =
        CellCentre(PipesController::START_INDEX.x - 1, PipesController::START_INDEX.y);
    SpriteRenderer& source = SpriteObject(
        scene, "Source", &boardObject, SceneArt::Load(art, "source"), {CELL, CELL}, ORDER_SOURCE);
    source.Owner().SetPosition(sourceAt);
    SpriteRenderer& handle =
        SpriteObject(scene, "Handle", &boardObject, SceneArt::Load(art, "handle"),
                     {CELL * 0.8f, CELL * 0.8f}, ORDER_HANDLE);
    handle.Owner().SetPosition(sourceAt + Vector3{0, CELL * 0.12f, 0});

    // The water leaves the last pipe and arcs over the cactus.
    const Vector3 endAt = CellCentre(PipesController::END_INDEX.x, PipesController::END_INDEX.y);
    SceneObject& water = scene.CreateObject("Water", &parent);
    water.SetPosition(endAt + Vector3{-CELL * 0.55f, CELL * 0.1f, 0});
    auto& spray = water.AddComponent<ParticleEmitter>();
    spray.sprite = SceneArt::Load(art, "water_drop");
    spray.color = {0.55f, 0.82f, 1.0f, 0.95f};
    // A fountain: up out of the last pipe, arcing over the cactus and raining down on it.
    spray.rate = 150;
    spray.lifetime = 1.4f;
    spray.speedMin = 6.0f;
    spray.speedMax = 7.2f;
    spray.angle = 74;
    spray.spread = 18;
    spray.sizeMin = 0.14f;
    spray.sizeMax = 0.26f;
    spray.sortingOrder = ORDER_WATER;
    water.SetActive(false);

    auto& board = boardObject.AddComponent<PipesController>();
    board.m_pipesInfo = SceneArt::PipeSections(art);
    board.m_pipesParent.Reset(&pipes);
    board.m_water.Reset(&spray);
    board.m_handle.Reset(&handle.Owner());
    board.m_PipeScaleMultiplier = 1.0f / 2.56f; // the piece pictures are 256 px at 100 px a unit
    board.m_rotationDuration = 0.18f;
    board.m_rotationCurve = Curve::EaseInOut();
    board.m_fillSpeed = 1;
    board.m_handleTurnRotation = 720;
    board.m_handleTurnSpeed = 900;
    world.board = &board;
    BoardAids::Build(scene, art, world, boardObject);

    // The cactus stands on the sand right of the last row, its foot level with the board's.
    const float cactusHeight = CELL * 2.2f;
    SceneObject& cactusObject = scene.CreateObject("Cactus", &parent);
    cactusObject.SetPosition(
        {endAt.x + CELL * 0.1f, endAt.y - CELL * 0.5f + cactusHeight * 0.5f, 0});
    auto& cactusRenderer = cactusObject.AddComponent<SpriteRenderer>();
    cactusRenderer.SetSize({cactusHeight, cactusHeight});
    cactusRenderer.SetSortingOrder(ORDER_CACTUS);
    cactusObject.AddComponent<AnimationPlayer>().SetController(SceneArt::CactusAppearance());
    auto& cactus = cactusObject.AddComponent<CactusController>();
    cactus.m_sprites = SceneArt::CactusHealthSprites(art);
    cactus.m_spawnTime = 0.6f;
    cactus.m_reviveTime = 1.2f;
    // Fully revived it smiles; the health pictures only run up to the healthiest frown-free one.
    cactus.OnReviveCompleted.Subscribe(
        cactusRenderer, [&cactusRenderer, happy = SceneArt::Load(art, "cactus_happy")] {
            cactusRenderer.SetSprite(happy);
        });
    world.cactus = &cactus;

    PortraitBoard::Follow(world.camera->Owner().AddComponent<OrientationLayout>(),
                          {boardObject, cactusRenderer, spray});
}

} // namespace

World Build(Scene& scene) {
    const ResourceStore& art = scene.GetEngine().GetFacilities().GetResources();
    World world;

    SceneObject& cameraObject = scene.CreateObject("Main Camera");
    world.camera = &cameraObject.AddComponent<Camera>();
    world.camera->orthographicSize = VIEW_SIZE;
    world.camera->background = {0.98f, 0.86f, 0.62f, 1};
    // Narrower screens than 16:9 widen the view so that the board and the cactus still fit.
    auto& fitter = cameraObject.AddComponent<CameraAspectFitter>();
    fitter.camera.Reset(world.camera);
    fitter.StandardSize = VIEW_SIZE * 16.0f / 9.0f / (4.0f / 3.0f);
    fitter.UltraWideSize = VIEW_SIZE;
    // The board from its left edge to the cactus right of its last row, with a margin.
    fitter.MinHalfWidth = NARROW_HALF_WIDTH;
    fitter.MinWidthCentreX = NARROW_CENTRE_X;
    fitter.portraitFrame = PortraitBoard::Frame();
    fitter.portraitMargin = PORTRAIT_MARGIN;
    fitter.portraitTopStrip = PORTRAIT_TOP_STRIP;
    world.view = &fitter;

    // A world sprite rather than an interface image, so taps on the board are not "over UI".
    // Big enough to cover the view of every screen from 4:3 (12 units high) to 21:9 (21 wide);
    // the fitter grows it for taller views.
    fitter.backgroundSize = {21.4f, 12.04f};
    fitter.background.Reset(&SpriteObject(scene, "Background", nullptr,
                                          SceneArt::Load(art, "background"), fitter.backgroundSize,
                                          ORDER_BACKGROUND));

    SceneObject& gameplayObjects = scene.CreateObject("Gameplay");
    world.gameplayObjects = &gameplayObjects;
    BuildBoard(scene, art, world, gameplayObjects);

    SceneObject& controllers = scene.CreateObject("LevelController");
    auto& loader = controllers.AddComponent<LevelLoader>();
    for (int pack = 1; pack <= PACKS; ++pack)
        loader.m_packs.push_back({"Pack" + std::to_string(pack),
                                  "Levels/Pack" + std::to_string(pack),
                                  pack > PACKS_OPEN_AT_START});
    world.levels = &controllers.AddComponent<LevelController>();
    world.levels->m_movesMultiplier = 2;
    auto& gameplay = controllers.AddComponent<GameplayController>();
    gameplay.m_levelController.Reset(world.levels);
    gameplay.m_gameplayParent.Reset(&gameplayObjects);
    world.gameplay = &gameplay;
    return world;
}

} // namespace WorldBuilder
