#include "FlowScene.h"

#include "board/PieceCatalogue.h"
#include "levels/GameStats.h"
#include "levels/LevelLoader.h"
#include "levels/SaveManager.h"
#include "platform/AudioChannel.h"
#include "scene/WorldBuilder.h"

namespace flowtest {
namespace {

class GameControllerTest : public FlowScene {
protected:
    int ActiveStars() {
        int shown = 0;
        for (const auto& star : wonScreen->m_scoreStars->m_stars)
            shown += star->Owner().ActiveSelf() ? 1 : 0;
        return shown;
    }
    int Count(EndScreen& screen, bool total = false) { return std::stoi(CountText(screen, total)); }
    // The board solved for real (the win is recorded at the solving turn), then the win
    // reported the way the cactus reports it, without waiting for the water. Returns the score.
    int ReportWin() {
        if (!pipes->PipesConnected())
            Solve();
        levelController->OnLevelWon.Invoke();
        return gameplay->CurrentScore();
    }
    void ReportLoss() { levelController->OnLevelLost.Invoke(); }
    MenuID Current() { return menus->CurrentMenu(); }
    AudioChannel& Wind() { return *audioController->m_audioSources[AudioController::AMBIENT]; }
    // The flow's own lines, without the audio controller's fade notes.
    std::vector<std::string> FlowLines() {
        std::vector<std::string> lines;
        for (const auto& line : log.Lines())
            if (line != "info: Stop" && line != "info: Start")
                lines.push_back(line);
        return lines;
    }
};

// The scene's pack list: the first packs open, the rest each locked until the one before it
// is finished.
constexpr int FIRST_LOCKED = WorldBuilder::PACKS_OPEN_AT_START;
constexpr int LAST_PACK = WorldBuilder::PACKS - 1;

TEST_F(GameControllerTest, StartUpShowsTheMainMenuWithTheGameHidden) {
    EXPECT_EQ(Current(), MenuID::Main);
    EXPECT_TRUE(MenuObject(MenuID::Main).ActiveSelf());
    EXPECT_FALSE(MenuObject(MenuID::Gameplay).ActiveSelf());
    EXPECT_TRUE(menus->History().empty());
    EXPECT_FALSE(gameplayParent->ActiveSelf());
    EXPECT_FALSE(Wind().IsPlaying());
    EXPECT_EQ(engine.GetTime().TargetFrameRate(), 60);
    EXPECT_EQ(GameController::Instance(), game);
}

// The wind rises from silence with every level, the first of a run included: the sound
// toggle's volume at start-up, or pressed on the main menu, does not start it loud.
TEST_F(GameControllerTest, TheWindFadesInFromSilenceWithEveryLevel) {
    const float full = audioController->InitVolumes()[AudioController::AMBIENT];
    for (int level : {0, 1}) {
        game->StartLevel(0, level);
        headless::StepFrames(engine, 1);
        EXPECT_TRUE(Wind().IsPlaying()) << level;
        EXPECT_LT(Wind().Volume(), full * 0.2f) << level;
        headless::StepSeconds(engine, AudioController::FADE_DURATION);
        EXPECT_FLOAT_EQ(Wind().Volume(), full) << level;
        game->Pause();
        game->QuitLevel();
        headless::StepSeconds(engine, AudioController::FADE_DURATION + 0.1f);
        ASSERT_FALSE(Wind().IsPlaying()) << level;
        audioController->m_audioSources[AudioController::UI_BUTTON]->Stop();
        Press("SoundToggle");
        Press("SoundToggle");
    }
}

// The whole road: the grid starts the level, the solver's taps solve it on the real board, the
// water runs and the cactus revives, and one second of game time later the won menu counts up
// the result that was saved, with the next level open.
TEST_F(GameControllerTest, OneLevelFromTheGridToTheWonScreen) {
    Ads().loaded = true;
    StartFromGrid(0, 0);
    EXPECT_TRUE(log.Contains("info: Starting level 0 0"));
    EXPECT_EQ(Current(), MenuID::Gameplay);
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    EXPECT_TRUE(gameplayParent->ActiveSelf());
    EXPECT_EQ(GameStats::LastPackPlayed(), 0);
    EXPECT_EQ(GameStats::GetLastLevelPlayed(0), 0);
    const int budget = levelController->CurrentLevelMaxMoves();
    EXPECT_EQ(movesLabel->text, "Moves: " + std::to_string(budget));
    EXPECT_EQ(levelLabel->text, "Morning Dunes · Level 1");
    ASSERT_TRUE(LevelAt(0, 1).Locked());

    const int taps = SolveAndWaitForWin();
    ASSERT_LE(taps, budget);
    EXPECT_EQ(movesLabel->text, "Moves: " + std::to_string(budget - taps));
    EXPECT_EQ(Ads().Shown(), 1);
    const int score = (budget - taps) * 20;
    EXPECT_EQ(gameplay->CurrentScore(), score);

    // The wait is one second of game time: not yet at 0.9 s, done by 1.05 s.
    headless::StepSeconds(engine, 0.9f);
    EXPECT_EQ(Current(), MenuID::Gameplay);
    ASSERT_TRUE(StepUntil([&] { return Current() == MenuID::EndWon; }, 0.15f));
    EXPECT_FLOAT_EQ(TimeScale(), 0);
    EXPECT_FALSE(MenuObject(MenuID::Gameplay).ActiveSelf());

    const int stars = gameplay->CurrentStars();
    const int maxScore = levelController->CurrentLevelMaxScore();
    EXPECT_TRUE(log.Contains("info: Score: " + std::to_string(score) + "/ " +
                             std::to_string(maxScore) + ": " + std::to_string(stars)));
    EXPECT_EQ(LevelAt(0, 0).MaxScore(), score);
    EXPECT_EQ(LevelAt(0, 0).MaxStars(), stars);
    EXPECT_EQ(GameStats::GetTotalScore(0), score);
    EXPECT_FALSE(LevelAt(0, 1).Locked());
    EXPECT_TRUE(LevelAt(0, 2).Locked());

    // The result screen runs on real time although the game is paused: a second into its
    // count-up it shows that second's share of the score.
    const float countUp = wonScreen->m_scoreDisplay->duration;
    ASSERT_GT(countUp, 1);
    EXPECT_LT(Count(*wonScreen), score / 10 + 1);
    EXPECT_EQ(ActiveStars(), std::min(stars, 1));
    headless::StepSeconds(engine, 1);
    EXPECT_NEAR(Count(*wonScreen), score / countUp, score * 0.03 + 1);
    EXPECT_EQ(ActiveStars(), std::min(stars, 3));
    headless::StepSeconds(engine, 2.1f);
    EXPECT_EQ(Count(*wonScreen), score);
    EXPECT_EQ(Count(*wonScreen, true), score);
}

TEST_F(GameControllerTest, EveryWinAdvertisesButEndsTheGameOnceAndAddsItsFullScore) {
    Ads().loaded = true;
    game->StartLevel(0, 3);
    const int score = ReportWin();
    ReportWin();
    EXPECT_EQ(Ads().Asked(), 2);
    EXPECT_EQ(Ads().Shown(), 2);
    headless::StepSeconds(engine, 1.05f);
    EXPECT_EQ(Current(), MenuID::EndWon);
    EXPECT_EQ(GameStats::GetTotalScore(0), score);

    // A weaker replay beats no best but still counts towards the pack: one piece of the
    // route turned all the way round first.
    game->StartLevel(0, 3);
    const Vector2Int first = testsupport::SolvingTaps(LevelAt(0, 3)).front();
    for (int k = 0; k < PieceCatalogue::Period(pipes->CurrentPlay().Board().At(first).type); ++k)
        Tap(first);
    const int weaker = ReportWin();
    ASSERT_LT(weaker, score);
    headless::StepSeconds(engine, 1.05f);
    EXPECT_EQ(LevelAt(0, 3).MaxScore(), score);
    EXPECT_EQ(GameStats::GetTotalScore(0), score + weaker);
}

TEST_F(GameControllerTest, TheEndOfGameWaitStandsStillWhilePaused) {
    game->StartLevel(0, 0);
    ReportWin();
    game->Pause();
    EXPECT_EQ(Current(), MenuID::Pause);
    EXPECT_FLOAT_EQ(TimeScale(), 0);
    headless::StepSeconds(engine, 3);
    EXPECT_EQ(Current(), MenuID::Pause);

    game->Resume();
    EXPECT_EQ(Current(), MenuID::Gameplay);
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    headless::StepSeconds(engine, 1.05f);
    EXPECT_EQ(Current(), MenuID::EndWon);
}

TEST_F(GameControllerTest, TimeRunsOnlyWhilePlaying) {
    game->StartLevel(0, 0);
    game->PopupCreated();
    EXPECT_FLOAT_EQ(TimeScale(), 0);
    game->PopupDestroyed();
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    game->StopTime();
    EXPECT_FLOAT_EQ(TimeScale(), 0);
    game->ResumeTime();

    // Starting the level that is being played keeps the menu, its history and the time.
    const auto history = menus->History();
    game->StopTime();
    game->StartLevel(0, 1);
    EXPECT_EQ(menus->History(), history);
    EXPECT_FLOAT_EQ(TimeScale(), 0);
    game->ResumeTime();

    // Quitting through the pause menu leaves the time running on the main menu.
    game->Pause();
    game->QuitLevel();
    EXPECT_EQ(Current(), MenuID::Main);
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    EXPECT_FALSE(gameplayParent->ActiveSelf());
    EXPECT_EQ(Ads().Asked(), 1);

    // A result screen stops the time; the menus reached from it let it run again, as the
    // menus reached from a quit level do: the time follows the menu shown, not the way there.
    game->StartLevel(0, 1);
    ReportLoss();
    headless::StepSeconds(engine, 1.05f);
    EXPECT_EQ(Current(), MenuID::EndLost);
    EXPECT_FLOAT_EQ(TimeScale(), 0);
    EXPECT_EQ(CountText(*lostScreen), "0");
    game->ToLevelSelect();
    game->ToMainMenu();
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    game->OpenSettings();
    EXPECT_FLOAT_EQ(TimeScale(), 0);
    game->CloseSettings();
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    game->StartLevel(0, 1);
    EXPECT_FLOAT_EQ(TimeScale(), 1);
}

TEST_F(GameControllerTest, NextLevelGoesOnAcrossPacksUntilALockedOrLastPack) {
    const struct {
        Vector2Int from, started;
        MenuID menu;
        std::vector<std::string> lines;
    } cases[] = {
        // The following level starts even though it was never unlocked.
        {{0, 5}, {0, 6}, MenuID::Gameplay, {"info: Starting level 0 6"}},
        {{0, 19}, {1, 0}, MenuID::Gameplay, {"info: Pack Finished!", "info: Starting level 1 0"}},
        {{FIRST_LOCKED - 1, 19},
         {FIRST_LOCKED - 1, 19},
         MenuID::PackSelect,
         {"info: Pack Finished!", "info: Next pack not unlocked"}},
        {{LAST_PACK, 19},
         {LAST_PACK, 19},
         MenuID::PackSelect,
         {"info: Pack Finished!", "info: Finished all packs!"}},
    };
    for (const auto& c : cases) {
        game->StartLevel(c.from.x, c.from.y);
        log.Clear();
        game->ToNextLevel();
        EXPECT_EQ(FlowLines(), c.lines) << c.from.x << "," << c.from.y;
        EXPECT_EQ(gameplay->CurrentLevel(), c.started) << c.from.x << "," << c.from.y;
        EXPECT_EQ(Current(), c.menu) << c.from.x << "," << c.from.y;
    }
}

TEST_F(GameControllerTest, WinningTheLastLevelOfAPackOpensTheNextPacksFirst) {
    game->StartLevel(0, 19);
    ReportWin();
    headless::StepSeconds(engine, 1.05f);
    EXPECT_TRUE(log.Contains("info: Pack Finished!"));
    EXPECT_FALSE(log.Contains("info: Finished all packs!"));
    // The first level of a pack is open anyway; its flag is written all the same.
    EXPECT_EQ(SaveManager::LoadInt(LevelAt(1, 0).SaveKey()), 1);

    log.Clear();
    const int before = LevelController::LevelsUnlockedCount();
    game->StartLevel(LAST_PACK, 19);
    ReportWin();
    headless::StepSeconds(engine, 1.05f);
    EXPECT_TRUE(log.Contains("info: Pack Finished!"));
    EXPECT_TRUE(log.Contains("info: Finished all packs!"));
    EXPECT_EQ(LevelController::LevelsUnlockedCount(), before);
}

// A pack locked by the pack list opens when the pack before it is finished, at once and in
// every later run; the one after it stays shut.
TEST_F(GameControllerTest, FinishingAPackOpensTheLockedOneAfterItForGood) {
    ASSERT_TRUE(LevelController::IsPackLocked(FIRST_LOCKED));
    game->StartLevel(FIRST_LOCKED - 1, 19);
    ReportWin();
    headless::StepSeconds(engine, 1.05f);
    EXPECT_FALSE(LevelController::IsPackLocked(FIRST_LOCKED));
    EXPECT_TRUE(LevelController::IsPackLocked(FIRST_LOCKED + 1));
    game->ToNextLevel();
    EXPECT_EQ(gameplay->CurrentLevel(), Vector2Int(FIRST_LOCKED, 0));

    // The next run reads the packs afresh from the pack list and the store.
    levelController->SetPacks({});
    At<LevelLoader>("LevelController").Load();
    EXPECT_FALSE(LevelController::IsPackLocked(FIRST_LOCKED - 1));
    EXPECT_FALSE(LevelController::IsPackLocked(FIRST_LOCKED));
    EXPECT_TRUE(LevelController::IsPackLocked(FIRST_LOCKED + 1));
}

TEST_F(GameControllerTest, QuitDuringTheWaitStillShowsTheWin) {
    Ads().loaded = true;
    game->StartLevel(0, 0);
    ReportWin();
    // Quit is a button of the pause menu, and leaving that menu lets the time run again.
    game->Pause();
    game->QuitLevel();
    EXPECT_EQ(Current(), MenuID::Main);
    EXPECT_EQ(Ads().Shown(), 2);
    headless::StepSeconds(engine, 1.05f);
    EXPECT_EQ(Current(), MenuID::EndWon);
    EXPECT_GT(LevelAt(0, 0).MaxScore(), 0);
    EXPECT_FALSE(LevelAt(0, 1).Locked());
}

// Quit during the second after a win, then a level started before that second runs out: the
// win is kept all the same, whichever level comes next.
TEST_F(GameControllerTest, ALevelStartedDuringTheWaitAfterAWinKeepsTheWin) {
    const struct {
        int won;
        float secondsBeforeStart;
        int started;
    } cases[] = {{0, 0, 5}, {1, 0.6f, 1}, {2, 0.9f, 0}};
    int total = 0;
    for (const auto& c : cases) {
        game->StartLevel(0, c.won);
        const int score = ReportWin();
        game->Pause();
        game->QuitLevel();
        headless::StepSeconds(engine, c.secondsBeforeStart);
        game->StartLevel(0, c.started);
        total += score;
        EXPECT_EQ(LevelAt(0, c.won).MaxScore(), score) << "level " << c.won;
        EXPECT_GT(LevelAt(0, c.won).MaxStars(), 0) << "level " << c.won;
        EXPECT_FALSE(LevelAt(0, c.won + 1).Locked()) << "level " << c.won;
        EXPECT_EQ(GameStats::GetTotalScore(0), total) << "level " << c.won;
        // The cancelled result screen never comes, and the win is not counted twice.
        headless::StepSeconds(engine, 1.5f);
        EXPECT_EQ(Current(), MenuID::Gameplay) << "level " << c.won;
        EXPECT_EQ(GameStats::GetTotalScore(0), total) << "level " << c.won;
    }
}

TEST_F(GameControllerTest, RestartCancelsALostEndButNotASolvedBoard) {
    game->StartLevel(1, 4);
    game->StartLevel(0, 2);
    ReportLoss();
    log.Clear();
    game->RestartLevel();
    // The level comes from the stored last played one.
    EXPECT_EQ(FlowLines(), std::vector<std::string>{"info: Starting level 0 2"});
    EXPECT_EQ(Ads().Asked(), 2);
    headless::StepSeconds(engine, 2);
    EXPECT_EQ(Current(), MenuID::Gameplay);
    EXPECT_FALSE(game->GameIsOver());

    // From the solving turn on, a restart is refused without an advert.
    Solve();
    ASSERT_TRUE(pipes->PipesConnected());
    const int asked = Ads().Asked();
    log.Clear();
    game->RestartLevel();
    EXPECT_TRUE(FlowLines().empty());
    EXPECT_EQ(Ads().Asked(), asked);
    EXPECT_TRUE(pipes->PipesConnected());
}

// However the player reached level select, back leads to pack select and then to the main
// menu; walking back the way the player came leaves no history behind.
TEST_F(GameControllerTest, BackLeadsFromLevelSelectToPackSelectToTheMainMenu) {
    const struct {
        const char* road;
        std::function<void()> reachLevelSelect;
        std::size_t historyLeft;
    } cases[] = {
        {"main menu, packs, levels",
         [&] {
             game->ToPackSelect();
             game->ToLevelSelect();
         },
         0},
        {"won, levels",
         [&] {
             game->StartLevel(0, 0);
             ReportWin();
             headless::StepSeconds(engine, 1.05f);
             game->ToLevelSelect();
         },
         5},
        {"lost, levels",
         [&] {
             game->StartLevel(0, 1);
             ReportLoss();
             headless::StepSeconds(engine, 1.05f);
             game->ToLevelSelect();
         },
         5},
    };
    for (const auto& c : cases) {
        const std::size_t before = menus->History().size();
        c.reachLevelSelect();
        ASSERT_EQ(Current(), MenuID::LevelSelect) << c.road;
        game->Back();
        EXPECT_EQ(Current(), MenuID::PackSelect) << c.road;
        game->Back();
        EXPECT_EQ(Current(), MenuID::Main) << c.road;
        game->Back(); // nothing is above the main menu
        EXPECT_EQ(Current(), MenuID::Main) << c.road;
        EXPECT_EQ(menus->History().size(), before + c.historyLeft) << c.road;
    }
}

} // namespace
} // namespace flowtest
