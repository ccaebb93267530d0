// Grid geometry, the grid input's taps and the grid line renderers.
#include "board/Grid.h"
#include "board/GridCursor.h"
#include "board/GridInput.h"
#include "board/GridRendererMesh.h"
#include "board/GridRendererSprite.h"
#include "platform/Camera.h"
#include "platform/Mesh.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

using namespace platform;
using Corvane::Grid;

namespace {

// Owns one headless engine per test. The object pointer follows the grid made last, so a test that
// makes several can move only the newest through it.
class GridFixture : public ::testing::Test {
protected:
    GridFixture() { headless::Install(engine); }

    // A grid made the way the scene makes one: settings first, then it wakes.
    Grid& MakeGrid(Vector2Int matrix, Vector2 size, Vector2 pivot, Vector2Int normal,
                   Vector3 at = {0, 0, 0}) {
        Scene& scene = engine.GetScene();
        // The component is added between BeginBuild and EndBuild so that it wakes with the
        // settings below instead of its defaults.
        scene.BeginBuild();
        object = &scene.CreateObject("Grid");
        object->SetPosition(at);
        Grid& grid = object->AddComponent<Grid>();
        grid.m_MatrixSize = matrix;
        grid.m_Size = size;
        grid.m_Pivot = pivot;
        grid.m_Normal = normal;
        scene.EndBuild();
        return grid;
    }

    Engine engine;
    SceneObject* object = nullptr;
};

TEST_F(GridFixture, TheBoardsTopLeftExample) {
    // The matrix size is columns by rows, while an index is row first, then column. Rows count
    // down from y = 5, so row 0 has its centre at 4.5 and row 4 at 0.5.
    Grid& grid = MakeGrid({8, 5}, {8, 5}, {0, 1}, {1, -1});
    EXPECT_EQ(grid.CellSize(), (Vector2{1, 1}));
    EXPECT_EQ(grid.LocalStartPosition(), (Vector2{0, 5}));
    EXPECT_EQ(grid.StartPosition(), (Vector2{0, 5}));
    EXPECT_EQ(grid.IndexToWorldPosition({0, 0}), (Vector3{0.5f, 4.5f, 0}));
    EXPECT_EQ(grid.IndexToWorldPosition({4, 7}), (Vector3{7.5f, 0.5f, 0}));
    // Column 3 holds x = 3.2, and y = 2.9 lies 2.1 below the start at 5, which is row 2.
    EXPECT_EQ(grid.WorldSpaceToIndex({3.2f, 2.9f, 0}), (Vector2Int{2, 3}));
    EXPECT_EQ(grid.TopIndex(), 4);
    EXPECT_EQ(grid.RightIndex(), 7);
    EXPECT_EQ(grid.MidIndex(), (Vector2Int{4, 3}));
}

// Cells of 2 by 1.5 units, an uneven pivot and a shifted object keep a swapped axis or a forgotten
// offset from cancelling out.
TEST_F(GridFixture, CellCentresConvertBackForEveryCountingDirection) {
    for (const Vector2Int normal : {Vector2Int{1, 1}, Vector2Int{1, -1}, Vector2Int{-1, 1},
                                    Vector2Int{-1, -1}, Vector2Int{0, 0}}) {
        Grid& grid = MakeGrid({5, 3}, {10, 4.5f}, {0.3f, 0.8f}, normal, {2, -1, 3});
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 5; ++c) {
                const Vector3 centre = grid.IndexToWorldPosition({r, c});
                EXPECT_EQ(grid.WorldSpaceToIndex(centre), (Vector2Int{r, c}))
                    << "normal " << normal.x << "," << normal.y;
                // The centre takes its depth from the grid object, not from 0.
                EXPECT_EQ(centre.z, 3);
            }
        }
    }
    // A Normal of 0 counts as positive: the same centres as (1, 1).
    Grid& zero = MakeGrid({5, 3}, {10, 4.5f}, {0.3f, 0.8f}, {0, 0});
    Grid& plus = MakeGrid({5, 3}, {10, 4.5f}, {0.3f, 0.8f}, {1, 1});
    EXPECT_EQ(zero.IndexToWorldPosition({2, 4}), plus.IndexToWorldPosition({2, 4}));
}

TEST_F(GridFixture, BordersAndPointsOffTheGrid) {
    // Default pivot, rows up: centred on the origin, cell (0, 0) bottom-left.
    Grid& up = MakeGrid({4, 2}, {4, 2}, {0.5f, 0.5f}, {1, 1});
    EXPECT_EQ(up.IndexToWorldPosition({0, 0}), (Vector3{-1.5f, -0.5f, 0}));
    // The grid starts at (-2, -1), so this point is exactly one cell along on both axes and
    // belongs to cell (1, 1).
    EXPECT_EQ(up.WorldSpaceToIndex({-1, 0, 0}), (Vector2Int{1, 1})) << "border: next cell";
    // Half a cell before the start rounds down to -1. Truncating toward zero would give 0 and make
    // an outside point look like a cell.
    EXPECT_EQ(up.WorldSpaceToIndex({-2.5f, -1.5f, 0}), (Vector2Int{-1, -1}));
    // The far corner gives one past the last row and column, as the index is not clamped. Callers
    // have to check the range themselves.
    EXPECT_EQ(up.WorldSpaceToIndex({2, 1, 0}), (Vector2Int{2, 4}));
    // Rows down: a border belongs to the row that starts there going down.
    Grid& down = MakeGrid({4, 2}, {4, 2}, {0.5f, 0.5f}, {1, -1});
    // Rows start at y = 1 and go down, so y = 0 is one full row below the start and opens row 1.
    EXPECT_EQ(down.WorldSpaceToIndex({-2, 0, 0}), (Vector2Int{1, 0}));
    // This point is 0.2 above the first row, which rounds down to row -1.
    EXPECT_EQ(down.WorldSpaceToIndex({-2, 1.2f, 0}), (Vector2Int{-1, 0}));
}

TEST_F(GridFixture, PivotTakesEffectClampedAtTheNextRecomputation) {
    Grid& grid = MakeGrid({2, 2}, {2, 2}, {0.5f, 0.5f}, {1, 1});
    // The raw value is kept and returned as given. The start position still comes from the old
    // pivot of 0.5 until something recomputes the grid.
    grid.SetPivot({2, -1});
    EXPECT_EQ(grid.StartPosition(), (Vector2{-1, -1}));
    EXPECT_EQ(grid.Pivot(), (Vector2{2, -1}));
    // The grid's position is a snapshot too.
    object->SetPosition({10, 0, 0});
    EXPECT_EQ(grid.StartPosition(), (Vector2{-1, -1}));
    // Setting the same size still recomputes. The pivot is clamped to (1, 0) and the moved object
    // is read, so the start is 10 - 1 * 2 = 8 in x and 0 in y.
    grid.SetSize({2, 2});
    EXPECT_EQ(grid.Pivot(), (Vector2{1, 0}));
    EXPECT_EQ(grid.StartPosition(), (Vector2{8, 0}));
}

TEST_F(GridFixture, GeneratingIsLoggedOnlyWithListeners) {
    Grid& grid = MakeGrid({2, 2}, {2, 2}, {0.5f, 0.5f}, {1, 1});
    LogCapture log;
    // This change happens before anyone subscribes, so it must leave no log line. The two changes
    // after the subscription give one line and one call each.
    grid.SetMatrixSize({3, 3});
    EXPECT_EQ(log.Count("info: Generating"), 0u);
    int generated = 0;
    grid.OnGenerate.Subscribe([&] { ++generated; });
    grid.SetMatrixSize({4, 4});
    grid.SetSize({8, 8});
    EXPECT_EQ(log.Count("info: Generating"), 2u);
    EXPECT_EQ(generated, 2);
}

// ---------------------------------------------------------------------------------------------
// Grid input

class GridInputFixture : public GridFixture {
protected:
    GridInputFixture() {
        Scene& scene = engine.GetScene();
        scene.BeginBuild();
        camera = &scene.CreateObject("Camera").AddComponent<Camera>();
        camera->orthographicSize = 5;
        SceneObject& board = scene.CreateObject("Board");
        grid = &board.AddComponent<Grid>();
        grid->m_MatrixSize = {8, 5};
        grid->m_Size = {8, 5};
        grid->m_Normal = {1, -1};
        input = &board.AddComponent<Corvane::GridInput>();
        input->camera = camera;
        scene.EndBuild();
        input->OnTap.Subscribe([this](Vector2Int cell) { taps.push_back(cell); });
    }
    // The pointer goes down at `screen` and stays down for `frames` frames, sliding to `slideTo`
    // after the first when given; then it lifts.
    void Press(Vector2 screen, int frames = 1, std::optional<Vector2> slideTo = std::nullopt) {
        Input& in = engine.GetInput();
        in.pointerPosition = screen;
        in.pointerPressed = in.pointerHeld = true;
        headless::StepFrames(engine, 1);
        if (slideTo)
            in.pointerPosition = *slideTo;
        headless::StepFrames(engine, frames - 1);
        in.pointerHeld = false;
        in.pointerReleased = true;
        headless::StepFrames(engine, 1);
    }
    Vector2 ScreenOf(Vector2Int cell) {
        return camera->WorldToScreenPoint(grid->IndexToWorldPosition(cell));
    }

    Camera* camera = nullptr;
    Grid* grid = nullptr;
    Corvane::GridInput* input = nullptr;
    std::vector<Vector2Int> taps;
};

TEST_F(GridInputFixture, APressSendsTheCellUnderItOnceHoweverLongOrFarItGoes) {
    // A second's hold: one tap.
    Press(ScreenOf({3, 6}), 60);
    EXPECT_EQ(taps, (std::vector<Vector2Int>{{3, 6}}));
    // A swipe across the row: only the cell it started on.
    taps.clear();
    Press(ScreenOf({1, 1}), 20, ScreenOf({1, 6}));
    EXPECT_EQ(taps, (std::vector<Vector2Int>{{1, 1}}));
    // A press and its release inside one frame still count.
    taps.clear();
    Input& in = engine.GetInput();
    in.pointerPosition = ScreenOf({0, 2});
    in.pointerPressed = in.pointerReleased = true;
    headless::StepFrames(engine, 1);
    EXPECT_EQ(taps, (std::vector<Vector2Int>{{0, 2}}));
    // A pointer already held when the board comes on (a finger left down after a button)
    // sends nothing.
    taps.clear();
    in.pointerHeld = true;
    headless::StepFrames(engine, 5);
    in.pointerHeld = false;
    EXPECT_TRUE(taps.empty());
    // Beside the board: an index outside the grid, passed on unchecked.
    Press({5, 5});
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_LT(taps[0].y, 0);
    // On the screen's centre, the board's middle cell border: the cell that starts there.
    taps.clear();
    Press({800, 450});
    EXPECT_EQ(taps, (std::vector<Vector2Int>{{2, 4}}));
}

TEST_F(GridInputFixture, NothingWhileTheGridIsOffOrTheInterfaceIsInTheWay) {
    grid->SetEnabled(false);
    Press(ScreenOf({1, 1}));
    EXPECT_TRUE(taps.empty());
    grid->SetEnabled(true);

    // A panel over the left half of the screen.
    Scene& scene = engine.GetScene();
    scene.BeginBuild();
    SceneObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>();
    scene.CreateObject("EventSystem").AddComponent<EventSystem>();
    SceneObject& panel = scene.CreateObject("Panel", &canvasObject);
    auto& rect = panel.AddComponent<RectTransform>();
    rect.sizeDelta = {800, 900};
    rect.anchoredPosition = {-400, 0};
    panel.AddComponent<Image>();
    scene.EndBuild();
    headless::StepFrames(engine, 1);

    Press(ScreenOf({1, 1}));
    EXPECT_TRUE(taps.empty());
    Press(ScreenOf({1, 6}));
    EXPECT_EQ(taps, (std::vector<Vector2Int>{{1, 6}}));
}

// The keyboard's cursor on a board wider than tall (5 rows of 8): held against each pair of
// edges it stops in that corner, rows counted against the rows and columns against the columns.
TEST_F(GridInputFixture, TheKeyboardCursorStopsInEveryCornerOfAWideBoard) {
    Scene& scene = engine.GetScene();
    scene.BeginBuild();
    grid->Owner().AddComponent<Corvane::GridCursor>();
    scene.EndBuild();
    const auto press = [this](const char* key, int times) {
        for (int i = 0; i < times; ++i) {
            engine.GetInput().keysDown = {key};
            headless::StepFrames(engine, 1);
        }
    };
    const struct {
        const char* vertical;
        const char* horizontal;
        Vector2Int corner; // row, column
    } corners[] = {
        {"Down", "Right", {4, 7}},
        {"Up", "Right", {0, 7}},
        {"Down", "Left", {4, 0}},
        {"Up", "Left", {0, 0}},
    };
    for (const auto& c : corners) {
        taps.clear();
        press(c.vertical, 12);
        press(c.horizontal, 12);
        press("Space", 1);
        EXPECT_EQ(taps, (std::vector<Vector2Int>{c.corner})) << c.vertical << "-" << c.horizontal;
    }
}

// ---------------------------------------------------------------------------------------------
// Grid line renderers

class GridLines : public GridFixture {
protected:
    // Puts the grid, mesh filter, mesh renderer and line renderer on one object and keeps pointers
    // to the first three. The mesh exists only after the frame step at the end.
    Corvane::GridRendererMesh& MakeMesh(Vector2Int normal) {
        Scene& scene = engine.GetScene();
        scene.BeginBuild();
        SceneObject& o = scene.CreateObject("Lines");
        grid = &o.AddComponent<Grid>();
        grid->m_MatrixSize = {8, 5};
        grid->m_Size = {8, 5};
        grid->m_Normal = normal;
        filter = &o.AddComponent<MeshFilter>();
        renderer = &o.AddComponent<MeshRenderer>();
        auto& lines = o.AddComponent<Corvane::GridRendererMesh>();
        scene.EndBuild();
        headless::StepFrames(engine, 1); // first run draws
        return lines;
    }
    struct Box {
        float minX, maxX, minY, maxY;
    };
    // Covers the half-open range from..to. The extreme start values are replaced by the first
    // vertex, so an empty range would return an inverted box.
    static Box Bounds(const std::vector<Vector3>& v, std::size_t from, std::size_t to) {
        Box b{1e9f, -1e9f, 1e9f, -1e9f};
        for (std::size_t i = from; i < to; ++i) {
            b.minX = std::min(b.minX, v[i].x);
            b.maxX = std::max(b.maxX, v[i].x);
            b.minY = std::min(b.minY, v[i].y);
            b.maxY = std::max(b.maxY, v[i].y);
        }
        return b;
    }

    Grid* grid = nullptr;
    MeshFilter* filter = nullptr;
    MeshRenderer* renderer = nullptr;
};

TEST_F(GridLines, MeshHasOneLengthenedRectanglePerLine) {
    auto& lines = MakeMesh({1, 1});
    ASSERT_TRUE(lines.Vertices().has_value());
    const auto& v = *lines.Vertices();
    // Five rows need 6 horizontal lines and eight columns need 9 vertical ones. Those 15
    // rectangles have 4 vertices and 6 indices each, giving 60 and 90.
    ASSERT_EQ(v.size(), 60u);
    ASSERT_EQ(lines.Triangles()->size(), 90u);
    EXPECT_EQ(filter->mesh, lines.GetMesh());
    EXPECT_EQ(filter->mesh->name, "Procedural Grid");
    EXPECT_EQ(filter->mesh->indices.size(), 90u);
    // Six horizontal rectangles from x = -4.25 to 4.25, bottom to top, 0.5 thick.
    for (int j = 0; j < 6; ++j) {
        // Each line owns four consecutive vertices. It runs from -4 to 4 and is lengthened by half
        // its thickness, 0.25, at both ends, so the outer corners are filled.
        const Box b = Bounds(v, 4 * j, 4 * j + 4);
        EXPECT_FLOAT_EQ(b.minX, -4.25f);
        EXPECT_FLOAT_EQ(b.maxX, 4.25f);
        EXPECT_FLOAT_EQ(b.minY, -2.75f + j);
        EXPECT_FLOAT_EQ(b.maxY, -2.25f + j);
    }
    // Nine vertical ones from y = -2.75 to 2.75, left to right.
    for (int i = 0; i < 9; ++i) {
        // The vertical lines follow the 6 horizontal ones in the buffer, so they begin at vertex 6
        // * 4 = 24.
        const Box b = Bounds(v, 24 + 4 * i, 28 + 4 * i);
        EXPECT_FLOAT_EQ(b.minY, -2.75f);
        EXPECT_FLOAT_EQ(b.maxY, 2.75f);
        EXPECT_FLOAT_EQ(b.minX, -4.25f + i);
    }
    // Every triangle wound clockwise as seen from the camera (negative signed area).
    const auto& t = *lines.Triangles();
    for (std::size_t k = 0; k < t.size(); k += 3) {
        const Vector3 a = v[t[k]], b = v[t[k + 1]], c = v[t[k + 2]];
        // Twice the signed area, from the cross product of two edges. Its sign alone gives the
        // winding, so the factor of two does not matter.
        const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        EXPECT_LT(area, 0) << "triangle " << k / 3;
    }
}

TEST_F(GridLines, RedrawsOnlyWhenTheGeometryOrWidthChanges) {
    auto& lines = MakeMesh({1, 1});
    // A redraw puts a new mesh in place, so comparing the mesh with the earlier one shows whether
    // a redraw took place.
    const auto first = lines.GetMesh();
    lines.Render();
    grid->SetSize({8.000001f, 5}); // below the comparison tolerance
    EXPECT_EQ(lines.GetMesh(), first);
    // The width is a plain field and the grid knows nothing of it, so Render() has to be called
    // for the change to show.
    lines.m_width = 0.25f;
    lines.Render();
    EXPECT_NE(lines.GetMesh(), first);
    const auto second = lines.GetMesh();
    grid->SetMatrixSize({4, 5}); // the grid's recomputation redraws by itself
    EXPECT_NE(lines.GetMesh(), second);
    // Four columns and five rows need 5 + 6 = 11 lines, so 44 vertices.
    EXPECT_EQ(lines.Vertices()->size(), 4u * (4 + 5 + 2));
}

TEST_F(GridLines, DisablingHidesTheLinesAndKeepsTheMesh) {
    auto& lines = MakeMesh({1, 1});
    const auto mesh = lines.GetMesh();
    lines.SetEnabled(false);
    EXPECT_FALSE(renderer->Enabled());
    // Hiding works through the renderer alone. The filter keeps its mesh, and enabling brings the
    // same lines back.
    EXPECT_EQ(filter->mesh, mesh);
    lines.SetEnabled(true);
    EXPECT_TRUE(renderer->Enabled());
}

TEST_F(GridLines, LinesLieOnTheCellsWhenRowsCountDown) {
    auto& lines = MakeMesh({1, -1});
    // Taken over all the vertices, because the order of the lines may differ when rows count down.
    // Only the outer extent has to match.
    const Box all = Bounds(*lines.Vertices(), 0, lines.Vertices()->size());
    // The cells cover x -4..4 and y -2.5..2.5 whatever the counting direction.
    EXPECT_FLOAT_EQ(all.minX, -4.25f);
    EXPECT_FLOAT_EQ(all.maxX, 4.25f);
    EXPECT_FLOAT_EQ(all.minY, -2.75f);
    EXPECT_FLOAT_EQ(all.maxY, 2.75f);
}

TEST_F(GridLines, SpriteIsStretchedToTheGridAndFollowsIt) {
    Scene& scene = engine.GetScene();
    scene.BeginBuild();
    SceneObject& o = scene.CreateObject("Tiles");
    grid = &o.AddComponent<Grid>();
    grid->m_MatrixSize = {8, 5};
    grid->m_Size = {8, 5};
    // No sprite renderer is added beforehand, so the component has to supply its own.
    auto& tiles = o.AddComponent<Corvane::GridRendererSprite>();
    scene.EndBuild();
    headless::StepFrames(engine, 1);
    ASSERT_NE(tiles.Renderer(), nullptr) << "adds a sprite renderer when there is none";
    EXPECT_EQ(tiles.Renderer()->Size(), (Vector2{8, 5}));
    grid->SetSize({4, 2.5f});
    // No frame is stepped after SetSize, so the sprite must follow within the grid's recomputation
    // and not at the next update.
    EXPECT_EQ(tiles.Renderer()->Size(), (Vector2{4, 2.5f}));
    tiles.SetEnabled(false);
    EXPECT_FALSE(tiles.Renderer()->Enabled());
}

} // namespace
