// Shipped levels played headless through taps on the screen: the loader reads Pack1, the level
// controller sets a level, the taps go through the camera and the grid input to the board, and
// the level ends won (water, cactus revival) or lost (moves spent).
#include "BoardRig.h"
#include "support/SolvingTaps.h"

#include "board/LevelBoard.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace boardtest;
using testsupport::SolvingTaps;

namespace {

// Counts wins and losses and records each reported move count, so a test can tap pieces and then
// check what the controller announced. googletest builds a new fixture per test, so the rig, the
// counters and the packs start afresh each time. A test sets a level, taps cells given as row and
// column, then steps the engine, because the win arrives only some time after the solving turn.
class LevelPlay : public ::testing::Test {
protected:
    LevelPlay() : rig(RigOptions{.loadPack1 = true}) {
        controller().OnLevelWon.Subscribe([this] { ++won; });
        controller().OnLevelLost.Subscribe([this] { ++lost; });
        controller().OnMovesCountModified.Subscribe([this](int m) { moves.push_back(m); });
    }

    LevelController& controller() { return *rig.controller; }

    // A piece whose turning never solves the level: tapping it uses moves and nothing else.
    Vector2Int HarmlessPiece(const Level& level) {
        // Walks the cells row by row and returns the first piece that leaves the water path
        // unsolved in all four rotations. The answer holds for the level's starting rotations, so
        // a test that relies on it must turn no other piece.
        std::vector<LevelBoard::Problem> problems;
        const LevelBoard board = LevelBoard::FromRows(level.elements, level.rotations, problems);
        for (int r = 0; r < board.Rows(); ++r) {
            for (int c = 0; c < board.Columns(); ++c) {
                if (board.At({r, c}).type == 0)
                    continue;
                // A fresh copy for each candidate, or the turns of an earlier piece would carry
                // over into this check.
                LevelBoard turned = board;
                bool solves = false;
                // Four quarter turns bring the piece back to where it began, so the starting
                // rotation is checked too, as the last one.
                for (int k = 0; k < 4 && !solves; ++k) {
                    turned.Tap({r, c});
                    solves = turned.Walk().end == PipeRules::WalkEnd::Solved;
                }
                if (!solves)
                    return {r, c};
            }
        }
        // A fatal assertion cannot be used in a function that returns a value, so this records the
        // failure and the test runs on with cell (0, 0).
        ADD_FAILURE() << "every piece of the level can solve it";
        return {0, 0};
    }

    void RunSeconds(float seconds) { headless::StepSeconds(rig.engine, seconds); }

    BoardRig rig;
    int won = 0, lost = 0;
    std::vector<int> moves;
};

TEST_F(LevelPlay, LoaderHandsPack1ToTheController) {
    ASSERT_EQ(controller().Packs().size(), 1u);
    EXPECT_EQ(controller().Packs()[0].levels.size(), 20u);
    // Loading packs selects no level: the index stays -1, and asking for a budget throws until
    // SetLevel has run.
    EXPECT_EQ(controller().CurrentLevelIndex(), -1);
    EXPECT_THROW(controller().CurrentLevelMaxMoves(), std::logic_error);
}

TEST_F(LevelPlay, SolvingTapsWinAfterTheWaterAndTheRevival) {
    const Level& level = controller().Packs()[0].levels[4];
    const auto taps = SolvingTaps(level);
    ASSERT_FALSE(taps.empty());
    int loadedId = -1;
    // Subscribed before SetLevel, since the event fires inside that call.
    controller().OnLevelLoaded.Subscribe([&](int id) { loadedId = id; });
    controller().SetLevel(0, 4);
    const int budget = controller().CurrentLevelMaxMoves();
    EXPECT_EQ(budget, 2 * level.moves);
    EXPECT_EQ(loadedId, 4);
    // With fewer moves than solving taps, the level would be lost before the path is whole.
    ASSERT_GE(budget, static_cast<int>(taps.size()));
    EXPECT_EQ(rig.cactus->Health(), 3);

    bool showered = false;
    rig.board->OnShowerStarted.Subscribe([&] { showered = true; });
    for (const auto tap : taps)
        rig.TapAndSettle(tap);
    ASSERT_TRUE(rig.board->PipesConnected());
    // The solving tap costs a move like any other, and connecting the pipes is not yet a win.
    EXPECT_EQ(controller().MovesLeft(), budget - static_cast<int>(taps.size()));
    EXPECT_EQ(won, 0);

    // Handle, one fill per piece of the path, shower; then two seconds of revival and half a
    // second more before the win.
    for (int frame = 0; frame < 60 * 30 && !showered; ++frame)
        headless::StepFrames(rig.engine, 1);
    ASSERT_TRUE(showered);
    EXPECT_TRUE(rig.water->Owner().ActiveSelf());
    RunSeconds(2.0f);
    EXPECT_EQ(rig.cactus->Health(), 4);
    // Health 4 is one past the last of the four pictures, 0 to 3, so the cactus keeps showing
    // picture 3.
    EXPECT_EQ(rig.cactusRenderer->GetSprite()->path, "Sprites/cactus_3");
    EXPECT_EQ(won, 0);
    RunSeconds(0.55f);
    EXPECT_EQ(won, 1);
    EXPECT_EQ(lost, 0);
}

TEST_F(LevelPlay, LastMoveSpentOnAnUnsolvedBoardLoses) {
    const Level& level = controller().Packs()[0].levels[0];
    controller().SetLevel(level);
    const int budget = controller().CurrentLevelMaxMoves();
    const Vector2Int piece = HarmlessPiece(level);
    for (int i = 0; i < budget - 1; ++i)
        rig.TapAndSettle(piece);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(controller().MovesLeft(), 1);
    EXPECT_TRUE(rig.board->Enabled());

    rig.TapAndSettle(piece);
    EXPECT_EQ(lost, 1);
    EXPECT_FALSE(rig.board->Enabled());
    // Every accepted tap counted down by one, from the budget set with the level.
    std::vector<int> expected{budget};
    // The count reported by SetLevel comes first: a budget of 4 gives 4, 3, 2, 1, 0.
    for (int m = budget - 1; m >= 0; --m)
        expected.push_back(m);
    EXPECT_EQ(moves, expected);

    // A lost level takes no more turns: a tap that slips in before the result screen turns
    // nothing and reports nothing again.
    EXPECT_FALSE(rig.board->InputEnabled());
    // Read after the loss, so it is the resting angle that the ignored tap must leave unchanged.
    const int angle = static_cast<int>(rig.board->GetPipe(piece)->transform->EulerZ());
    rig.TapAndSettle(piece);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(controller().MovesLeft(), 0);
    EXPECT_EQ(static_cast<int>(rig.board->GetPipe(piece)->transform->EulerZ()), angle);
}

TEST_F(LevelPlay, SolvingOnTheLastMoveStillWinsFromTheWitheredCactus) {
    const Level& shipped = controller().Packs()[0].levels[2];
    const auto taps = SolvingTaps(shipped);
    Level exact;
    exact.elements = shipped.elements;
    exact.rotations = shipped.rotations;
    exact.moves = static_cast<int>(taps.size());
    // Set before SetLevel, which works out the budget from it; with 1, the budget is exactly the
    // number of solving taps.
    controller().m_movesMultiplier = 1;
    controller().SetLevel(exact);
    for (const auto tap : taps)
        rig.TapAndSettle(tap);
    // No moves are left, but the solved path takes precedence over the loss. The spent budget puts
    // health at 0, and the revival then has to raise it all the way to 4.
    EXPECT_EQ(controller().MovesLeft(), 0);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(rig.cactus->Health(), 0);
    RunSeconds(20);
    EXPECT_EQ(won, 1);
    EXPECT_EQ(rig.cactus->Health(), 4);
}

TEST_F(LevelPlay, CactusHealthFollowsTheMovesLeft) {
    // Budget 20: with four pictures, 19 left shows 3, 15 shows 3, 10 shows 2, 4 shows 0.
    const Level& shipped = controller().Packs()[0].levels[0];
    Level level;
    level.elements = shipped.elements;
    level.rotations = shipped.rotations;
    // The default multiplier of 2 makes this the budget of 20.
    level.moves = 10;
    controller().SetLevel(level);
    const Vector2Int piece = HarmlessPiece(shipped);
    struct Seen {
        int left, health;
        std::string picture;
    };
    std::vector<Seen> seen; // after each turn
    // 17 turns leave 3 moves, so the level is never lost and every tap is accepted.
    for (int i = 0; i < 17; ++i) {
        rig.TapAndSettle(piece);
        const auto sprite = rig.cactusRenderer->GetSprite();
        seen.push_back(
            {controller().MovesLeft(), rig.cactus->Health(), sprite ? sprite->path : ""});
    }
    for (const auto& [left, health, picture] : seen) {
        // The cast drops the fraction: 14 left gives 2.8 and shows 2, while 5 left gives exactly
        // 1.
        const int expected = static_cast<int>(static_cast<float>(left) / 20.0f * 4.0f);
        EXPECT_EQ(health, expected) << left << " moves left";
        // The cactus shows the picture of its health.
        EXPECT_EQ(picture, "Sprites/cactus_" + std::to_string(health)) << left << " moves left";
    }
    // Entry i is taken after turn i + 1 and so holds 19 - i moves left: entry 9 has 10, entry 15
    // has 4.
    EXPECT_EQ((std::pair{seen[0].left, seen[0].health}), (std::pair{19, 3}));
    EXPECT_EQ((std::pair{seen[9].left, seen[9].health}), (std::pair{10, 2}));
    EXPECT_EQ((std::pair{seen[15].left, seen[15].health}), (std::pair{4, 0}));
}

TEST_F(LevelPlay, BudgetZeroLosesAtTheEndOfTheFirstTurn) {
    const Level& shipped = controller().Packs()[0].levels[0];
    controller().m_movesMultiplier = 0;
    controller().SetLevel(shipped);
    EXPECT_EQ(controller().MovesLeft(), 0);
    EXPECT_EQ(moves, (std::vector<int>{0}));
    // No moves left does not lose the level at load: the board still accepts one turn, and the
    // loss is decided when that turn ends.
    rig.TapAndSettle(HarmlessPiece(shipped));
    EXPECT_EQ(moves, (std::vector<int>{0})) << "the free turn fires no count";
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(rig.cactus->Health(), 3) << "a lost turn leaves the cactus alone";
}

TEST_F(LevelPlay, NegativeMoveCountKeepsThePreviousCount) {
    // A normal level first, so that there is a count to keep.
    controller().SetLevel(0, 0);
    const int before = controller().MovesLeft();
    Level negative;
    negative.elements = controller().Packs()[0].levels[1].elements;
    negative.rotations = controller().Packs()[0].levels[1].rotations;
    negative.moves = -3;
    // Drops the count reported by the first level, so anything found later comes from the negative
    // one.
    moves.clear();
    std::vector<int> seenAtLoad;
    // Subscribed after the first load, so it sees the second one alone. The event fires before the
    // index changes, so a listener that needs the new level must use the id it is passed.
    controller().OnLevelLoaded.Subscribe(
        [&](int) { seenAtLoad.push_back(controller().CurrentLevelIndex()); });
    negative.id = 7;
    controller().SetLevel(negative);
    EXPECT_EQ(seenAtLoad, (std::vector<int>{0})) << "listeners still see the previous level";
    EXPECT_EQ(controller().CurrentLevelIndex(), 7);
    EXPECT_EQ(controller().MovesLeft(), before);
    EXPECT_TRUE(moves.empty());
    EXPECT_TRUE(rig.board->InputEnabled());
}

TEST_F(LevelPlay, RestartDuringTheRevivalDoesNotWinTheNewLevel) {
    const Level& level = controller().Packs()[0].levels[1];
    const auto taps = SolvingTaps(level);
    controller().SetLevel(level);
    bool showered = false;
    rig.board->OnShowerStarted.Subscribe([&] { showered = true; });
    for (const auto tap : taps)
        rig.TapAndSettle(tap);
    for (int frame = 0; frame < 60 * 30 && !showered; ++frame)
        headless::StepFrames(rig.engine, 1);
    ASSERT_TRUE(showered);
    RunSeconds(1.0f); // mid-revival
    controller().SetLevel(level);
    // The old revival had about 1.5 seconds to go until its win, so 5 seconds would expose one
    // that outlived the restart.
    RunSeconds(5.0f);
    EXPECT_EQ(won, 0);
    EXPECT_EQ(rig.cactus->Health(), 3);
    EXPECT_TRUE(rig.board->InputEnabled());
}

TEST_F(LevelPlay, TapsBesidePiecesCostNoMove) {
    controller().SetLevel(0, 0);
    const int budget = controller().MovesLeft();
    rig.TapAndSettle({0, 7}); // an empty cell of the first level
    // Row -2 lies above the board, where there is no cell at all.
    rig.TapAndSettle({-2, 3});
    EXPECT_EQ(controller().MovesLeft(), budget);
}

TEST_F(LevelPlay, PackLocksLiveInMemory) {
    EXPECT_FALSE(LevelController::IsPackLocked(0));
    // The flag is set through this controller's packs but read and cleared through static calls,
    // so both must reach the same pack data.
    controller().Packs()[0].locked = true;
    EXPECT_TRUE(LevelController::IsPackLocked(0));
    LevelController::UnlockPack(0);
    EXPECT_FALSE(LevelController::IsPackLocked(0));
}

} // namespace
