#pragma once
// The life of one level, from its start to its result screen: starts a pack level or an
// endless board, records the win at the solving turn (best score and stars, the pack total,
// the next level's unlock, one transaction), waits before the result screen and fills it, and
// goes on to the next level or restarts. The game controller owns it and runs its frame task.
#include "flow/AdvertPacing.h"
#include "flow/EndScreen.h"
#include "flow/EndlessBoards.h"
#include "flow/GameplayController.h"
#include "flow/MenuController.h"
#include "platform/core/Component.h"

#include <optional>
#include <vector>

class LevelSession {
public:
    enum class Result : int { Lost = 0, Won = 1 };
    static constexpr const char* END_GAME_TASK = "EndGame";
    // Seconds of game time before the result screen, at the normal presentation speed.
    static constexpr float END_GAME_DELAY = 1.0f;

    struct Parts {
        platform::Component& runner; // runs the wait before the result screen
        MenuController& menus;
        GameplayController& gameplay;
        EndScreen* won = nullptr;
        EndScreen* lost = nullptr;
        EndlessBoards* endless = nullptr;
        AdvertPacing& adverts;
    };
    explicit LevelSession(Parts parts);

    // Set once a win or loss of the current level has been accepted, until the next start.
    bool GameIsOver() const { return m_gameOver; }
    bool PlayingEndless() const { return m_parts.endless && m_parts.endless->Playing(); }

    void StartLevel(int packID, int levelID);
    void StartEndless(EndlessBoards::Kind kind);
    void ReplayEndless();
    // The board's Play is solved: the win is recorded at once, whatever happens to the water,
    // the revival or the game afterwards; the result screen only follows later.
    void LevelSolved();
    void GameWon();
    void GameLost();
    void GameOver(Result result);
    void SaveScore();
    void UnlockNextLevel();
    void ToNextLevel();
    // From the solving turn on the level is as good as won; a restart would throw that away.
    bool CanRestart() const;
    void RestartLevel();
    // The player skips what stands before the result screen: the water and the revival of a
    // solved level end at once, and so does the wait; the result is the one waiting gives.
    // Nothing happens before the solving turn has ended, nor after the result screen shows.
    void SkipToResult();

private:
    platform::Task EndGame(Result result);
    void ShowResult(Result result);
    void RecordWin();
    // Before any board starts: the wait for an earlier result screen ends.
    void BeginBoard();
    void ShowGameplay();
    const std::vector<Pack>& Packs() const;
    // The total a result screen counts up to: the pack's, or an endless kind's best.
    int ShownTotal() const;

    Parts m_parts;
    bool m_gameOver = false;
    std::optional<Result> m_pending; // the result screen waited for
};
