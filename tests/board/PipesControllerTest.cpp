// The pipe board as a component: building a level from its rows, turning pieces by taps, the
// solved test at the end of a turn and the completion sequence.
#include "BoardRig.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <map>
#include <string>
#include <vector>

using namespace boardtest;

namespace {

using Rows = std::vector<std::string>;

// Water falls down column 0 and runs along the bottom row into the end cell, just right of
// the board. Every piece is in place except the last straight, which stands upright: one tap
// on (4, 7) solves the board.
const Rows ONE_TAP_ELEMENTS{"00000000", "20000000", "20000000", "20000000", "12222222"};
const Rows ONE_TAP_ROTATIONS{"00000000", "00000000", "00000000", "00000000", "01111110"};
constexpr Vector2Int LAST_STRAIGHT{4, 7};

class PipesBoard : public ::testing::Test {
protected:
    PipesBoard() : rig(RigOptions{.withController = false}) {
        rig.board->OnRotate.Subscribe([this] { events.push_back("rotate"); });
        rig.board->OnPipesConnected.Subscribe([this] { events.push_back("connected"); });
        rig.board->OnRotateComplete.Subscribe([this] {
            events.push_back(rig.board->PipesConnected() ? "complete solved" : "complete");
        });
        rig.board->OnShowerStarted.Subscribe([this] { events.push_back("shower"); });
    }

    void Play(const Rows& elements, const Rows& rotations) { rig.board->Play(elements, rotations); }
    // Angle of a piece's picture, folded so that readings just under 360 count as 0.
    float Angle(Vector2Int cell) {
        const float z = rig.board->GetPipe(cell)->transform->EulerZ();
        return z > 359.0f ? z - 360.0f : z;
    }

    BoardRig rig;
    std::vector<std::string> events;
};

TEST_F(PipesBoard, BuildsOnePieceRecordPerDigitRowByRow) {
    Play({"00000000", "20000000", "01300000"}, {"00000000", "00000000", "00100000"});
    const auto& pipes = rig.board->ActivePipes();
    ASSERT_EQ(pipes.size(), 3u);
    EXPECT_EQ(pipes[0]->index, (Vector2Int{1, 0}));
    EXPECT_EQ(pipes[1]->index, (Vector2Int{2, 1}));
    EXPECT_EQ(pipes[2]->index, (Vector2Int{2, 2}));
    // Placed on the grid's cell centres, scaled to a cell, carrying the type and picture.
    EXPECT_EQ(pipes[2]->transform->Position(), rig.grid->IndexToWorldPosition({2, 2}));
    EXPECT_FLOAT_EQ(pipes[2]->transform->LossyScale().x, 100.0f / 256.0f);
    EXPECT_EQ(pipes[2]->transform->GetComponent<PipeFill>()->type, 3);
    const auto* renderer = pipes[2]->transform->GetComponent<SpriteRenderer>();
    EXPECT_EQ(renderer->GetSprite()->path, "Sprites/pipe_tee");
    EXPECT_EQ(renderer->SortingOrder(), 50);
    EXPECT_EQ(rig.pipesParent->ChildCount(), 3u);
    EXPECT_TRUE(rig.board->InputEnabled());
    EXPECT_FALSE(rig.water->Owner().ActiveSelf());
}

TEST_F(PipesBoard, RotationDigitsRepeatEveryFourQuarterTurns) {
    // Every piece type, at digit d and at d + 4: the same open sides and the same picture.
    for (const auto& [low, high] : {std::pair{'0', '4'}, std::pair{'1', '5'}}) {
        Play({"1234"}, {std::string(4, low)});
        std::vector<PipesController::Connections> lowSides;
        std::vector<float> lowAngles;
        for (int c = 0; c < 4; ++c) {
            lowSides.push_back(rig.board->GetPipe({0, c})->connections);
            lowAngles.push_back(Angle({0, c}));
        }
        Play({"1234"}, {std::string(4, high)});
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(rig.board->GetPipe({0, c})->connections, lowSides[c])
                << "type " << c + 1 << " digits " << low << "/" << high;
            EXPECT_NEAR(Angle({0, c}), lowAngles[c], 0.01f)
                << "type " << c + 1 << " digits " << low << "/" << high;
        }
    }
    // Digit 1 turns the corner's TOP+RIGHT counter-clockwise to LEFT+TOP, pictured at 90.
    EXPECT_EQ(rig.board->GetPipe({0, 0})->connections,
              (PipesController::Connections{true, false, false, true}));
    EXPECT_NEAR(Angle({0, 0}), 90.0f, 0.01f);
}

TEST_F(PipesBoard, SolvedTestFollowsOpenSidesOnly) {
    struct Case {
        const char* what;
        Rows elements, rotations;
        bool solved;
    };
    const std::vector<Case> cases{
        {"straights at 0 and 1",
         ONE_TAP_ELEMENTS,
         {"00000000", "00000000", "00000000", "00000000", "01111111"},
         true},
        {"straights turned half a turn",
         ONE_TAP_ELEMENTS,
         {"00000000", "22222222", "22222222", "22222222", "03333333"},
         true},
        {"digits past 3",
         ONE_TAP_ELEMENTS,
         {"00000000", "00000000", "66666666", "44444444", "45555555"},
         true},
        {"corner at digit 9 is its digit 1",
         ONE_TAP_ELEMENTS,
         {"00000000", "00000000", "00000000", "00000000", "91111111"},
         false},
        // A tee entered from TOP leaves by RIGHT, the higher of RIGHT and BOT.
        {"tee turns the water right",
         {"00000000", "20000000", "20000000", "20000000", "32222222"},
         {"00000000", "00000000", "00000000", "00000000", "01111111"},
         true},
        // Entered from TOP the cross leaves by LEFT, off the board, though RIGHT would solve it.
        {"cross turns the water left",
         {"00000000", "20000000", "20000000", "20000000", "42222222"},
         {"00000000", "00000000", "00000000", "00000000", "01111111"},
         false},
        // A tee on the start cell sends the water right, away from the path below it.
        {"tee on the start cell",
         {"00000000", "30000000", "20000000", "20000000", "12222222"},
         {"00000000", "00000000", "00000000", "00000000", "01111111"},
         false},
        // The end cell needs no piece, and one lying there is never visited.
        {"piece on the end cell",
         {"00000000", "20000000", "20000000", "20000000", "122222221"},
         {"00000000", "00000000", "00000000", "00000000", "011111110"},
         true},
        {"no piece on the start cell",
         {"00000000", "00000000", "20000000", "20000000", "12222222"},
         {"00000000", "00000000", "00000000", "00000000", "01111111"},
         false},
    };
    for (const auto& c : cases) {
        Play(c.elements, c.rotations);
        EXPECT_EQ(rig.board->CheckAllCorrect(), c.solved) << c.what;
    }
}

TEST_F(PipesBoard, BadCellsAreLoggedAndLeftEmpty) {
    struct Case {
        const char* what;
        Rows elements, rotations;
        std::size_t caught, pieces;
    };
    const std::vector<Case> cases{
        {"letter in a row", {"2a2"}, {"000"}, 1, 2},
        {"space inside a row", {"2 2"}, {"000"}, 1, 2},
        {"empty cell with a bad rotation", {"020"}, {"x00"}, 1, 1},
        {"short rotation row", {"2222"}, {"00"}, 2, 2},
        {"missing rotation row", {"22", "22"}, {"00"}, 2, 2},
        {"type without a catalogue entry", {"2522"}, {"0000"}, 1, 3},
        {"rotation rows beyond the elements", {"22"}, {"00", "zz"}, 0, 2},
    };
    for (const auto& c : cases) {
        LogCapture log;
        Play(c.elements, c.rotations);
        std::size_t named = 0;
        for (const std::string& line : log.Lines())
            named += line.rfind("info: Cell (", 0) == 0 && line.find(") left empty: ") != line.npos;
        EXPECT_EQ(named, c.caught) << c.what;
        EXPECT_EQ(rig.board->ActivePipes().size(), c.pieces) << c.what;
        headless::StepFrames(rig.engine, 1);
        EXPECT_EQ(rig.pipesParent->ChildCount(), c.pieces) << c.what << ": no stray objects";
        EXPECT_EQ(rig.board->CurrentPlay().Board().PieceAt({0, 1}) != nullptr,
                  rig.board->GetPipe({0, 1}) != nullptr)
            << c.what << ": the rules see the pieces drawn";
    }
}

TEST_F(PipesBoard, ALeftEmptyCellSaysWhereAndWhy) {
    LogCapture log;
    Play({"2a5", "22"}, {"000", "0"});
    EXPECT_TRUE(log.Contains("info: Cell (0, 1) left empty: piece id 'a' is not a digit"));
    EXPECT_TRUE(log.Contains("info: Cell (0, 2) left empty: piece id 5 is unknown"));
    EXPECT_TRUE(log.Contains("info: Cell (1, 1) left empty: no rotation digit"));
}

TEST_F(PipesBoard, SolvingTurnConnectsBeforeItCompletesAndLeavesInputOff) {
    Play(ONE_TAP_ELEMENTS, ONE_TAP_ROTATIONS);
    rig.Tap(LAST_STRAIGHT);
    EXPECT_EQ(events, (std::vector<std::string>{"rotate"}));
    EXPECT_FALSE(rig.board->InputEnabled());
    // The Play is solved by the tap itself; the water waits for the end of the turn.
    EXPECT_TRUE(rig.board->CheckAllCorrect());
    EXPECT_TRUE(rig.board->PipesConnected());
    EXPECT_EQ(events, (std::vector<std::string>{"rotate"}));

    headless::StepSeconds(rig.engine, rig.RotationDuration() + 0.05f);
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[1], "connected");
    EXPECT_EQ(events[2], "complete solved");
    EXPECT_FALSE(rig.board->InputEnabled());
    EXPECT_NEAR(Angle(LAST_STRAIGHT), 90.0f, 0.01f);

    // The sequence keeps the board closed: a tap now turns nothing.
    rig.TapAndSettle({4, 3});
    EXPECT_EQ(std::count(events.begin(), events.end(), "rotate"), 1);
}

// A tap while a piece turns is kept and played when the turn ends, in order, each a turn of
// its own as if it came then.
TEST_F(PipesBoard, TapsDuringATurnArePlayedInOrderWhenItEnds) {
    Play(ONE_TAP_ELEMENTS, {"00000000", "00000000", "00000000", "00000000", "00000000"});
    rig.Tap({4, 3});
    headless::StepFrames(rig.engine, 5);
    rig.Tap({4, 4});           // mid-turn
    rig.board->Rotate({4, 5}); // straight from code, too
    rig.board->Rotate({0, 5}); // an empty cell is no tap to keep
    EXPECT_EQ(rig.board->QueuedTaps(), 2u);
    EXPECT_EQ(events, (std::vector<std::string>{"rotate"}));
    headless::StepSeconds(rig.engine, 3 * rig.RotationDuration() + 0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"rotate", "complete", "rotate", "complete",
                                                "rotate", "complete"}));
    for (const int column : {3, 4, 5})
        EXPECT_EQ(rig.board->CurrentPlay().Board().At({4, column}).rotation, 1) << column;
    EXPECT_TRUE(rig.board->InputEnabled());
}

TEST_F(PipesBoard, AtMostThreeTapsWaitForATurn) {
    Play(ONE_TAP_ELEMENTS, {"00000000", "00000000", "00000000", "00000000", "00000000"});
    rig.Tap({1, 0});
    for (int i = 0; i < 5; ++i)
        rig.Tap({1, 0});
    EXPECT_EQ(rig.board->QueuedTaps(), PipesController::MAX_QUEUED_TAPS);
    headless::StepSeconds(rig.engine, 5 * rig.RotationDuration() + 0.1f);
    EXPECT_EQ(std::count(events.begin(), events.end(), "rotate"), 4);
}

// The turn that solves the level drops what was tapped meanwhile: those taps cost nothing and
// turn nothing.
TEST_F(PipesBoard, TapsKeptWhenTheLevelIsSolvedAreDropped) {
    Play(ONE_TAP_ELEMENTS, ONE_TAP_ROTATIONS);
    rig.Tap({1, 0});        // the path broken...
    rig.Tap({1, 0});        // ...and whole again, kept
    rig.Tap(LAST_STRAIGHT); // kept: it solves
    rig.Tap({1, 0});        // kept, then dropped
    EXPECT_EQ(rig.board->QueuedTaps(), 3u);
    headless::StepSeconds(rig.engine, 4 * rig.RotationDuration() + 0.1f);
    EXPECT_TRUE(rig.board->PipesConnected());
    EXPECT_EQ(std::count(events.begin(), events.end(), "rotate"), 3);
    EXPECT_EQ(rig.board->CurrentPlay().Board().At({1, 0}).rotation, 2);
    EXPECT_EQ(rig.board->QueuedTaps(), 0u);
    rig.Tap({1, 0});
    EXPECT_EQ(rig.board->QueuedTaps(), 0u) << "a solved level keeps no tap";
}

TEST_F(PipesBoard, TapsBesidePiecesFireNothing) {
    Play(ONE_TAP_ELEMENTS, {"00000000", "00000000", "00000000", "00000000", "00000000"});
    rig.TapAndSettle({0, 5});   // empty cell
    rig.board->Rotate({-1, 3}); // outside the board
    rig.board->Rotate({4, 8});  // the end cell
    headless::StepFrames(rig.engine, 2);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(rig.board->InputEnabled());
}

TEST_F(PipesBoard, AHeldFingerTurnsThePieceOnce) {
    Play(ONE_TAP_ELEMENTS, {"00000000", "00000000", "00000000", "00000000", "00000000"});
    Input& in = rig.engine.GetInput();
    in.pointerPosition = rig.ScreenPointOf({4, 2});
    in.pointerHeld = in.pointerPressed = true;
    // Three turn lengths, long enough for three turns if holding repeated.
    headless::StepSeconds(rig.engine, 3 * rig.RotationDuration());
    in.pointerHeld = false;
    EXPECT_EQ(std::count(events.begin(), events.end(), "rotate"), 1);
}

TEST_F(PipesBoard, NewLevelDuringATurnEndsTheTurnWithoutCallback) {
    Play(ONE_TAP_ELEMENTS, ONE_TAP_ROTATIONS);
    rig.Tap(LAST_STRAIGHT);
    headless::StepFrames(rig.engine, 5);
    LogCapture log;
    Play({"00000000", "20000000"}, {"00000000", "00000000"});
    EXPECT_TRUE(rig.board->InputEnabled());
    headless::StepSeconds(rig.engine, 2 * rig.RotationDuration());
    EXPECT_EQ(events, (std::vector<std::string>{"rotate"}));
    EXPECT_TRUE(rig.board->InputEnabled());
    EXPECT_FALSE(rig.board->PipesConnected());
    EXPECT_EQ(rig.pipesParent->ChildCount(), 1u);
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.rfind("error", 0), std::string::npos) << line;
}

TEST_F(PipesBoard, WaterRunningInARingEndsTheTurnUnsolved) {
    // Tee on the start cell, corners around a square: once (1, 1) turns, the water leaves the
    // tee right, comes back up into it from below and leaves right again, for ever.
    Play({"00000000", "31000000", "11000000"}, {"00000000", "01000000", "01000000"});
    rig.TapAndSettle({1, 1});
    EXPECT_EQ(events, (std::vector<std::string>{"rotate", "complete"}));
    EXPECT_FALSE(rig.board->PipesConnected());
    EXPECT_TRUE(rig.board->InputEnabled());
}

TEST_F(PipesBoard, DeadEndOnThePathIsLoggedAndUnsolved) {
    // Catalogue entry 5 opens on TOP alone: the water enters it and finds no way out.
    PipesController::PipeSection stub;
    stub.sprite = NamedSprite("stub");
    stub.m_connections = {true, false, false, false};
    rig.board->m_pipesInfo.push_back(stub);
    Play({"00000000", "20000000", "50000000"}, {"00000000", "00000000", "00000000"});
    LogCapture log;
    EXPECT_FALSE(rig.board->CheckAllCorrect());
    EXPECT_TRUE(log.Contains("error: Something went wrong trying to get the connection for Pipe"));
}

// ---------------------------------------------------------------------------------------------
// Completion sequence

// The board of the sequence tests: like the one-tap board, with two straights standing half a
// turn round, so that the water enters them through the opening their reverse fill starts
// from, and one stray piece the water never reaches.
const Rows SEQUENCE_ELEMENTS{"00000200", "20000000", "20000000", "20000000", "12222222"};
const Rows SEQUENCE_ROTATIONS{"00000000", "00000000", "20000000", "00000000", "03111110"};

class CompletionSequence : public PipesBoard {
protected:
    struct Fill {
        Vector2Int cell;
        std::string controller;
        long frame;
        float speed;
    };

    // Steps frames until the shower (or a limit), noting when each piece starts to fill and
    // how far the handle has turned, unwrapped, before the first fill. The handle starts at
    // 0; the sequence may have begun a frame or two before this is called.
    void RunToShower(int maxFrames = 2000) {
        float previous = 0;
        for (int frame = 0; frame < maxFrames; ++frame) {
            for (const auto& pipe : rig.board->ActivePipes()) {
                const auto* player = pipe->transform->GetComponent<AnimationPlayer>();
                if (player->Controller() && player->Enabled() && !filled.count(Key(pipe->index))) {
                    filled[Key(pipe->index)] = true;
                    fills.push_back({pipe->index, player->Controller()->name,
                                     rig.engine.GetTime().FrameCount(), player->Speed()});
                }
            }
            const float now = rig.handle->EulerZ();
            float step = now - previous;
            if (step < -180)
                step += 360;
            if (fills.empty())
                handleTurned += step;
            previous = now;
            if (std::count(events.begin(), events.end(), "shower") > 0)
                return;
            headless::StepFrames(rig.engine, 1);
        }
    }
    static int Key(Vector2Int cell) { return cell.x * 100 + cell.y; }

    std::vector<Fill> fills;
    std::map<int, bool> filled;
    float handleTurned = 0;
};

TEST_F(CompletionSequence, HandleTurnsThenPiecesFillInPathOrderThenWaterSprays) {
    Play(SEQUENCE_ELEMENTS, SEQUENCE_ROTATIONS);
    rig.TapAndSettle(LAST_STRAIGHT);
    ASSERT_TRUE(rig.board->PipesConnected());
    RunToShower();

    // The handle measure adds nearly 360 in the frame its reading wraps, so the default 720
    // stops it after about one revolution.
    EXPECT_GE(handleTurned, 360.0f);
    EXPECT_LT(handleTurned, 450.0f);

    const std::vector<std::pair<Vector2Int, std::string>> expected{
        {{1, 0}, "straight up"}, {{2, 0}, "straight down"}, {{3, 0}, "straight up"},
        {{4, 0}, "corner up"},   {{4, 1}, "straight down"}, {{4, 2}, "straight up"},
        {{4, 3}, "straight up"}, {{4, 4}, "straight up"},   {{4, 5}, "straight up"},
        {{4, 6}, "straight up"}, {{4, 7}, "straight up"},
    };
    ASSERT_EQ(fills.size(), expected.size()) << "the stray piece at (0, 5) never fills";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(fills[i].cell, expected[i].first) << i;
        EXPECT_EQ(fills[i].controller, expected[i].second) << i;
        EXPECT_FLOAT_EQ(fills[i].speed, 0.4f);
    }
    // Each piece waits its fill length (0.2 s) divided by the fill speed: 0.5 s, 30 frames.
    for (std::size_t i = 1; i < fills.size(); ++i) {
        const long gap = fills[i].frame - fills[i - 1].frame;
        EXPECT_GE(gap, 30) << i;
        EXPECT_LE(gap, 31) << i;
    }
    ASSERT_EQ(std::count(events.begin(), events.end(), "shower"), 1);
    EXPECT_TRUE(rig.water->Owner().ActiveSelf());
    EXPECT_TRUE(rig.water->Emitting());
    // The shower comes once the last piece has had its time.
    EXPECT_GE(rig.engine.GetTime().FrameCount() - fills.back().frame, 30);
    EXPECT_FALSE(rig.board->InputEnabled());
}

TEST_F(CompletionSequence, NewLevelDuringTheSequenceStopsIt) {
    Play(SEQUENCE_ELEMENTS, SEQUENCE_ROTATIONS);
    rig.TapAndSettle(LAST_STRAIGHT);
    headless::StepSeconds(rig.engine, 1.5f); // handle done, filling under way
    ASSERT_TRUE(rig.board->IsTaskRunning(PipesController::COMPLETED_ANIMATION_TASK));
    Play(ONE_TAP_ELEMENTS, ONE_TAP_ROTATIONS);
    headless::StepSeconds(rig.engine, 10);
    EXPECT_EQ(std::count(events.begin(), events.end(), "shower"), 0);
    EXPECT_FALSE(rig.water->Owner().ActiveSelf());
    EXPECT_TRUE(rig.board->InputEnabled());
}

TEST_F(CompletionSequence, SequenceOnAnUnsolvedBoardStillEndsInTheShower) {
    // Started by hand: the water leaves the path at (2, 0), where no piece lies.
    Play({"00000000", "20000000"}, {"00000000", "00000000"});
    LogCapture log;
    rig.board->PlayCompletedAnimation();
    RunToShower();
    EXPECT_EQ(fills.size(), 1u);
    EXPECT_TRUE(log.Contains("error: Something went wrong! The Completed Animation was called "
                             "before completing the level!"));
    EXPECT_EQ(std::count(events.begin(), events.end(), "shower"), 1);
}

TEST_F(CompletionSequence, TimeScaleZeroHoldsTheSequence) {
    Play(SEQUENCE_ELEMENTS, SEQUENCE_ROTATIONS);
    rig.TapAndSettle(LAST_STRAIGHT);
    headless::StepSeconds(rig.engine, 0.2f); // the handle is turning
    rig.engine.GetTime().SetTimeScale(0);
    // The smoothed frame time the handle uses dies away over a few frames.
    headless::StepFrames(rig.engine, 30);
    const float handle = rig.handle->EulerZ();
    headless::StepSeconds(rig.engine, 20);
    EXPECT_EQ(std::count(events.begin(), events.end(), "shower"), 0);
    EXPECT_NEAR(rig.handle->EulerZ(), handle, 0.1f);
    rig.engine.GetTime().SetTimeScale(1);
    RunToShower();
    EXPECT_EQ(std::count(events.begin(), events.end(), "shower"), 1);
}

} // namespace

// The connected-pipes assist shows water in what the water walk reaches from the tap and in
// nothing past the first gap, follows every turn, and leaves the pieces dry when it is off.
TEST_F(PipesBoard, TheConnectedPipesAssistShowsTheReachAsFarAsItRuns) {
    // The upright straight at (4, 3) breaks the bottom row: the walk reaches (1, 0) to (4, 2).
    Play(ONE_TAP_ELEMENTS, {"00000000", "00000000", "00000000", "00000000", "01101111"});
    const auto tinted = [this](Vector2Int cell) {
        const Sprite& shown =
            rig.board->GetPipe(cell)->transform->GetComponent<SpriteRenderer>()->GetSprite();
        return shown && shown->path.ends_with("_reach");
    };
    EXPECT_FALSE(tinted({1, 0}));
    rig.board->SetShowConnected(true);
    for (Vector2Int cell : {Vector2Int{1, 0}, Vector2Int{4, 0}, Vector2Int{4, 2}})
        EXPECT_TRUE(tinted(cell)) << cell.x << "," << cell.y;
    for (Vector2Int cell : {Vector2Int{4, 3}, Vector2Int{4, 4}, Vector2Int{4, 7}})
        EXPECT_FALSE(tinted(cell)) << cell.x << "," << cell.y;

    rig.TapAndSettle({4, 3});
    EXPECT_TRUE(tinted({4, 3}));
    EXPECT_TRUE(tinted({4, 7}));
    rig.board->SetShowConnected(false);
    EXPECT_FALSE(tinted({4, 0}));
}
