#pragma once
// The root of the game flow: starts levels, ends games, saves results, unlocks the next level,
// asks for adverts and switches menus. It also owns the pause rule: the global time scale is 0
// whenever the player is not playing (menus left from play, pause, an open popup) and 1 when
// play goes on.
#include "flow/EndScreen.h"
#include "flow/EndlessBoards.h"
#include "flow/GameplayController.h"
#include "flow/LevelSelect.h"
#include "flow/MenuController.h"
#include "platform/core/Component.h"
#include "popups/PopupFactory.h"

#include <optional>

class GameController : public platform::Component {
public:
    enum class GameOverReason : int { Lost = 0, Won = 1 };
    using MenuID = MenuController::MenuID;

    static constexpr float END_GAME_DELAY = 1.0f; // seconds of game time
    // The wait before the result screen; reduced motion shortens it.
    float m_endGameDelay = END_GAME_DELAY;
    static constexpr const char* END_GAME_TASK = "EndGame";

    // Set in the scene.
    platform::Ref<MenuController> m_menuController;
    platform::Ref<GameplayController> m_gameplayController;
    platform::Ref<LevelSelect> m_levelSelect;
    platform::Ref<EndScreen> m_endScreen;     // the won menu's
    platform::Ref<EndScreen> m_endScreenLost; // the lost menu's
    platform::Ref<PopupFactory> m_popupFactory;
    platform::Ref<EndlessBoards> m_endless;

    static GameController* Instance();

    // Set once a win or loss of the current level has been accepted, until the next start.
    bool GameIsOver() const { return m_gameOver; }

    void StartLevel(int packID, int levelID);
    // A new endless board of that kind (easy, medium, hard, daily), or the current one again.
    void StartEndless(EndlessBoards::Kind kind);
    void ReplayEndless();
    void GameWon();
    void GameLost();
    void GameOver(GameOverReason reason);
    void SaveScore();
    void UnlockNextLevel();

    // Button targets.
    void ToMainMenu();
    void ToPackSelect();
    void ToLevelSelect();
    // The level grid of the pack last played, filled again so that it shows the latest stars
    // and unlocks; after an endless board, the endless choice.
    void ToLevelsOfCurrentPack();
    void ToNextLevel();
    void RestartLevel();
    // From the solving turn on the level is as good as won; a restart would throw that away.
    bool CanRestart() const;
    void Pause();
    void Resume();
    void QuitLevel();
    // The settings screen, from the main menu or the pause menu, and back to where it was
    // opened. The game stays paused while it shows.
    void OpenSettings();
    void CloseSettings();
    void StopTime();
    void ResumeTime();
    // The back arrow of the menus: up to the menu above the current one, whichever way the
    // player came (see MenuAbove); nothing on a menu with nothing above it.
    void Back();
    // Level select sits under pack select, pack select under the main menu.
    static std::optional<MenuID> MenuAbove(MenuID id);
    // The menus away from a level (main, pack select, level select) hide its board; the
    // level's own menus show it, and the settings keep it as they find it: reached from the
    // pause menu, hiding the board would end its running water and cactus.
    static bool HidesTheBoard(MenuID id);

    // Listeners of the menu navigation.
    void HandleMenuSwitch(MenuID id);
    void HandleMenuleft(MenuID id);
    // Listener of the menu navigation's OnBack: the back key does what a player expects of
    // the screen shown, and nothing while a popup or an advert lies on top (they close
    // themselves).
    void HandleBack(MenuID id);

    // Listeners of the popup factory's OnPopupCreated / OnPopupDestroyed (the scene connects
    // them): a popup stops the game time, and the end of the last one shown lets it run again
    // (a queued popup is shown before the one it follows is announced as destroyed).
    void PopupCreated();
    void PopupDestroyed();

protected:
    void Awake() override;
    void Start() override;
    // The keyboard's shortcuts: P pauses and resumes, R restarts, N goes on from a won level.
    void Update() override;

private:
    // The desert wind is the sound of play, and this is the one place that says when it
    // blows: it fades in as the gameplay menu is entered (a level starts, play resumes) and
    // out as it is left (pause, a result, quit), under the sound toggle's volume.
    static void AmbientFollowsTheMenu(MenuID id, bool entered);
    platform::Task EndGame(GameOverReason reason);
    void RequestAdvert();
    void SetTimeScale(float scale);
    const std::vector<Pack>& Packs() const;

    // The board's Play is solved: the win is recorded at once (best score and stars, the pack
    // total, the next level's unlock), whatever happens to the water, the revival or the game
    // afterwards; the result screen only follows later.
    void LevelSolved();
    void RecordWin();
    // Before any board starts: the wait for an earlier result screen ends.
    void BeginBoard();
    bool PlayingEndless() const { return m_endless && m_endless->Playing(); }
    // The total a result screen counts up to: the pack's, or an endless kind's best.
    int ShownTotal() const;

    bool m_gameOver = false;
    static platform::Ref<GameController> m_instance;
};
