#include "flow/LevelSession.h"

#include "board/CactusController.h"
#include "levels/GameStats.h"
#include "levels/PackProgress.h"
#include "levels/SaveManager.h"
#include "platform/core/Log.h"
#include "presentation/PresentationSpeed.h"

#include <string>

using namespace platform;
using MenuID = MenuController::MenuID;

LevelSession::LevelSession(Parts parts) : m_parts(parts) {}

const std::vector<Pack>& LevelSession::Packs() const {
    return m_parts.gameplay.LevelController()->Packs();
}

void LevelSession::BeginBoard() {
    m_parts.runner.StopTask(END_GAME_TASK);
    m_gameOver = false;
    m_pending.reset();
}

void LevelSession::ShowGameplay() {
    m_parts.menus.SetMenu(MenuID::Gameplay, true, false);
}

void LevelSession::StartLevel(int packID, int levelID) {
    Log::Info("Starting level " + std::to_string(packID) + " " + std::to_string(levelID));
    {
        SaveManager::Transaction start;
        BeginBoard();
        GameStats::SetLastPackPlayed(packID);
        GameStats::SetLastLevelPlayed(packID, levelID);
    }
    if (m_parts.endless != nullptr)
        m_parts.endless->Leave();
    m_parts.gameplay.StartLevel(packID, levelID);
    ShowGameplay();
}

void LevelSession::StartEndless(EndlessBoards::Kind kind) {
    if (m_parts.endless == nullptr || !m_parts.endless->Make(kind))
        return;
    ReplayEndless();
}

void LevelSession::ReplayEndless() {
    EndlessBoards* endless = m_parts.endless;
    if (endless == nullptr || endless->Board() == nullptr)
        return;
    BeginBoard();
    m_parts.gameplay.StartBoard(*endless->Board());
    endless->Enter();
    ShowGameplay();
}

void LevelSession::LevelSolved() {
    // One transaction for the whole win: a kill leaves every part of it or none, never a best
    // score without its unlock or a pack total without the win.
    SaveManager::Transaction win;
    RecordWin();
}

void LevelSession::RecordWin() {
    if (PlayingEndless()) {
        // An endless board keeps its own bests; the packs' progress stays as it was.
        Log::Info("Score: " + std::to_string(m_parts.gameplay.CurrentScore()));
        m_parts.endless->RecordWin(m_parts.gameplay.CurrentScore());
        return;
    }
    SaveScore();
    UnlockNextLevel();
}

void LevelSession::GameWon() {
    m_parts.adverts.AtLevelEnd();
    GameOver(Result::Won);
}

void LevelSession::GameLost() {
    m_parts.adverts.AtLevelEnd();
    GameOver(Result::Lost);
}

void LevelSession::GameOver(Result result) {
    if (m_gameOver)
        return;
    m_gameOver = true;
    m_pending = result;
    m_parts.runner.StartTask(EndGame(result), END_GAME_TASK);
}

Task LevelSession::EndGame(Result result) {
    co_await WaitSeconds{PresentationSpeed::Seconds(END_GAME_DELAY)};
    ShowResult(result);
}

void LevelSession::SkipToResult() {
    ::LevelController& levels = *m_parts.gameplay.LevelController();
    ::PipesController* board = levels.PipesController();
    CactusController* cactus = levels.Cactus();
    // Only the revived cactus reports the win; without one there is nothing to end early.
    if (!m_gameOver && board != nullptr && cactus != nullptr && board->PipesConnected() &&
        board->CompletionStarted()) {
        board->FinishCompletion();
        // The revived cactus reports the win as it would have: the game is over from here.
        cactus->FinishRevival();
    }
    if (!m_pending)
        return;
    m_parts.runner.StopTask(END_GAME_TASK);
    ShowResult(*m_pending);
}

void LevelSession::ShowResult(Result result) {
    m_pending.reset();
    GameplayController& gameplay = m_parts.gameplay;
    const bool won = result == Result::Won;
    m_parts.menus.SetMenu(won ? MenuID::EndWon : MenuID::EndLost, true, false);
    if (EndScreen* screen = won ? m_parts.won : m_parts.lost)
        screen->Set(gameplay.CurrentScore(), gameplay.CurrentStars(), ShownTotal());
}

int LevelSession::ShownTotal() const {
    if (PlayingEndless())
        return m_parts.endless->BestScore(m_parts.endless->CurrentKind());
    return GameStats::GetTotalScore(m_parts.gameplay.CurrentLevel().x);
}

void LevelSession::SaveScore() {
    GameplayController& gameplay = m_parts.gameplay;
    ::LevelController& levels = *gameplay.LevelController();
    const int score = gameplay.CurrentScore();
    const int stars = gameplay.CurrentStars();
    Log::Info("Score: " + std::to_string(score) + "/ " +
              std::to_string(levels.CurrentLevelMaxScore()) + ": " + std::to_string(stars));
    if (const Level* level = levels.CurrentLevel()) {
        level->SaveMaxScore(score);
        level->SaveMaxStars(stars);
    }
    // Every win counts in full towards the pack, also a replay that beats no best.
    GameStats::AddTotalScore(gameplay.CurrentLevel().x, score);
}

void LevelSession::UnlockNextLevel() {
    const auto& packs = Packs();
    int pack = m_parts.gameplay.CurrentLevel().x;
    // A level whose file was refused is stepped over.
    int next = static_cast<int>(PackProgress::FirstAvailable(
        packs.at(static_cast<std::size_t>(pack)),
        static_cast<std::size_t>(m_parts.gameplay.CurrentLevel().y + 1)));
    if (next >= static_cast<int>(packs.at(static_cast<std::size_t>(pack)).levels.size())) {
        Log::Info("Pack Finished!");
        ++pack;
        if (pack >= static_cast<int>(packs.size())) {
            Log::Info("Finished all packs!");
            return;
        }
        next = 0;
        // Finishing a pack opens the next one, now and (through its first level's flag) in
        // every later run.
        if (packs[static_cast<std::size_t>(pack)].locked)
            ::LevelController::UnlockPack(pack);
    }
    const auto& levels = packs[static_cast<std::size_t>(pack)].levels;
    if (next == 0 && !levels.empty())
        levels[0].SetLocked(false); // the pack's own flag, even when its first file was refused
    next = static_cast<int>(PackProgress::FirstAvailable(packs[static_cast<std::size_t>(pack)],
                                                         static_cast<std::size_t>(next)));
    if (next < static_cast<int>(levels.size()))
        levels[static_cast<std::size_t>(next)].SetLocked(false);
}

void LevelSession::ToNextLevel() {
    if (PlayingEndless()) {
        const auto kind = m_parts.endless->CurrentKind();
        // There is one daily board a day; after it comes an endless one of the same effort.
        StartEndless(kind == EndlessBoards::Kind::Daily ? EndlessBoards::Kind::Medium : kind);
        return;
    }
    const auto& packs = Packs();
    const int pack = m_parts.gameplay.CurrentLevel().x;
    const auto next = PackProgress::FirstAvailable(
        packs.at(static_cast<std::size_t>(pack)),
        static_cast<std::size_t>(m_parts.gameplay.CurrentLevel().y + 1));
    if (next < packs[static_cast<std::size_t>(pack)].levels.size()) {
        StartLevel(pack, static_cast<int>(next));
        return;
    }
    Log::Info("Pack Finished!");
    if (pack + 1 >= static_cast<int>(packs.size())) {
        Log::Info("Finished all packs!");
        m_parts.menus.SetMenu(MenuID::PackSelect, true, false);
    } else if (packs[static_cast<std::size_t>(pack + 1)].locked) {
        Log::Info("Next pack not unlocked");
        m_parts.menus.SetMenu(MenuID::PackSelect, true, false);
    } else {
        StartLevel(pack + 1, 0);
    }
}

bool LevelSession::CanRestart() const {
    const ::PipesController* board = m_parts.gameplay.LevelController()->PipesController();
    return board == nullptr || !board->PipesConnected();
}

void LevelSession::RestartLevel() {
    if (!CanRestart())
        return;
    m_parts.adverts.AtRestart();
    if (PlayingEndless()) {
        ReplayEndless();
        return;
    }
    const int pack = GameStats::LastPackPlayed();
    StartLevel(pack, GameStats::GetLastLevelPlayed(pack));
}
