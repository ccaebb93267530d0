// The board shown turned on an upright phone: touches, the keyboard's cursor and the hover
// follow what the player sees, and turning the phone mid-level keeps the level as it was.
#include "board/Grid.h"
#include "board/GridCursor.h"
#include "platform/Camera.h"
#include "platform/headless/HeadlessVideo.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scenetest {
namespace {

class TurnedBoard : public SceneFixture {
protected:
    TurnedBoard() : SceneFixture("en-US", {360, 640}) {
        StartLevel(0, 0);
        headless::StepFrames(engine, 2);
        The<Corvane::GridInput>().OnTap.Subscribe(
            [this](Vector2Int cell) { taps.push_back(cell); });
    }

    Vector2 ScreenOf(Vector2Int cell) {
        return Camera::Main()->WorldToScreenPoint(The<Corvane::Grid>().IndexToWorldPosition(cell));
    }
    void PressAt(Vector2 point) {
        Input& in = engine.GetInput();
        in.pointerPosition = point;
        in.pointerPressed = in.pointerReleased = true;
        headless::StepFrames(engine, 1);
        headless::StepSeconds(engine, 0.3f); // the turn ends
    }
    void Key(const std::string& name) {
        engine.GetInput().keysDown.insert(name);
        headless::StepFrames(engine, 1);
    }
    void TurnThePhone(Vector2Int screen) {
        dynamic_cast<headless::HeadlessVideo&>(engine.GetFacilities().GetVideo())
            .SetScreenSize(screen);
        headless::StepFrames(engine, 2);
    }
    float PieceAngle(Vector2Int cell) {
        return Rotation::EulerZ(The<PipesController>().GetPipe(cell)->transform->LocalRotation());
    }

    std::vector<Vector2Int> taps;
};

TEST_F(TurnedBoard, ATouchTurnsThePieceUnderIt) {
    const Vector2 start = ScreenOf({1, 0});
    // The tap's corner is at the top right; the first column runs along the top.
    EXPECT_GT(start.x, 360 * 0.6f);
    EXPECT_LT(start.y, 640 * 0.4f);
    const float before = PieceAngle({1, 0});
    PressAt(start);
    EXPECT_EQ(taps, (std::vector<Vector2Int>{{1, 0}}));
    EXPECT_NE(PieceAngle({1, 0}), before);
    // Anywhere else on the turned board too.
    taps.clear();
    PressAt(ScreenOf({2, 3}));
    EXPECT_EQ(taps, (std::vector<Vector2Int>{{2, 3}}));
    EXPECT_EQ(The<LevelController>().MovesLeft(), 6);
}

TEST_F(TurnedBoard, TheArrowKeysMoveTheCursorTheWayTheyPointOnTheScreen) {
    const auto& cursor = The<Corvane::GridCursor>();
    Key("Down"); // the first key shows the cursor where it is
    ASSERT_TRUE(cursor.Shown());
    EXPECT_EQ(cursor.Cell(), (Vector2Int{1, 0}));
    const struct {
        const char* key;
        Vector2Int cell;
        Vector2 way; // on the screen, y down; zero at an edge
    } moves[] = {{"Down", {1, 1}, {0, 1}}, {"Left", {2, 1}, {-1, 0}}, {"S", {2, 2}, {0, 1}},
                 {"Up", {2, 1}, {0, -1}},  {"Right", {1, 1}, {1, 0}}, {"Right", {0, 1}, {1, 0}},
                 {"Right", {0, 1}, {0, 0}}};
    for (const auto& move : moves) {
        const Vector2 from = ScreenOf(cursor.Cell());
        Key(move.key);
        EXPECT_EQ(cursor.Cell(), move.cell) << move.key;
        const Vector2 went = ScreenOf(cursor.Cell()) - from;
        EXPECT_NEAR(went.x, move.way.x * glm::length(went), 0.5f) << move.key;
        EXPECT_NEAR(went.y, move.way.y * glm::length(went), 0.5f) << move.key;
    }
    // Space turns the piece under it, as a tap does.
    Key("Space");
    EXPECT_EQ(taps, (std::vector<Vector2Int>{{0, 1}}));
}

TEST_F(TurnedBoard, TheHoverLightsTheCellUnderTheMouse) {
    Input& in = engine.GetInput();
    in.pointerPosition = ScreenOf({3, 5});
    in.pointerHovers = true;
    headless::StepFrames(engine, 1);
    SceneObject& hover = Object("Gameplay/Board/CellHover");
    ASSERT_TRUE(hover.ActiveSelf());
    EXPECT_LT(glm::length(Vector2(Camera::Main()->WorldToScreenPoint(hover.Position())) -
                          ScreenOf({3, 5})),
              1.0f);
}

TEST_F(TurnedBoard, TurningThePhoneMidLevelKeepsTheLevelAndItsMoves) {
    PressAt(ScreenOf({1, 0}));
    const float turned = PieceAngle({1, 0});
    const float untouched = PieceAngle({2, 3});
    TurnThePhone({640, 360});
    EXPECT_EQ(Object("Gameplay/Board").EulerZ(), 0) << "landscape shows the board as it is";
    EXPECT_EQ(The<LevelController>().MovesLeft(), 7);
    EXPECT_EQ(PieceAngle({1, 0}), turned);
    EXPECT_EQ(PieceAngle({2, 3}), untouched);
    taps.clear();
    PressAt(ScreenOf({2, 3}));
    EXPECT_EQ(taps, (std::vector<Vector2Int>{{2, 3}}));
    TurnThePhone({360, 640});
    EXPECT_EQ(The<LevelController>().MovesLeft(), 6);
    EXPECT_NE(PieceAngle({2, 3}), untouched);
    taps.clear();
    PressAt(ScreenOf({4, 7}));
    EXPECT_EQ(taps, (std::vector<Vector2Int>{{4, 7}}));
}

} // namespace
} // namespace scenetest
