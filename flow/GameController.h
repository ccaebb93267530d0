#pragma once
// The root of the game flow and the face the menus' buttons call: navigation between the menus
// and the back key here; the life of one level in LevelSession; when adverts are offered in
// AdvertPacing; the time scale from the one rule of TimeRule, applied whenever the menu shown
// or the popups open change.
#include "flow/AdvertPacing.h"
#include "flow/EndScreen.h"
#include "flow/EndlessBoards.h"
#include "flow/GameplayController.h"
#include "flow/LevelSelect.h"
#include "flow/LevelSession.h"
#include "flow/MenuController.h"
#include "flow/QuitOffer.h"
#include "platform/core/Component.h"
#include "popups/PopupFactory.h"

#include <optional>

class GameController : public platform::Component {
public:
    using GameOverReason = LevelSession::Result;
    using MenuID = MenuController::MenuID;
    static constexpr float END_GAME_DELAY = LevelSession::END_GAME_DELAY;

    // Set in the scene.
    platform::Ref<MenuController> m_menuController;
    platform::Ref<GameplayController> m_gameplayController;
    platform::Ref<LevelSelect> m_levelSelect;
    platform::Ref<EndScreen> m_endScreen;     // the won menu's
    platform::Ref<EndScreen> m_endScreenLost; // the lost menu's
    platform::Ref<PopupFactory> m_popupFactory;
    platform::Ref<EndlessBoards> m_endless;
    platform::Ref<QuitOffer> m_quit; // the main menu's back key asks it

    static GameController* Instance();

    // Set once a win or loss of the current level has been accepted, until the next start.
    bool GameIsOver() const { return m_session && m_session->GameIsOver(); }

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
    // The water, the revival and the wait before the result screen end at once.
    void SkipToResult();
    bool CanRestart() const { return !m_session || m_session->CanRestart(); }
    void Pause();
    void Resume();
    void QuitLevel();
    // The settings screen, from the main menu or the pause menu, and back to where it was
    // opened. The game stays paused while it shows.
    void OpenSettings();
    void CloseSettings();
    // The scene's hold on the time: stopped until released, whatever the menu.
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
    void FollowTheTimeRule();
    bool PlayingEndless() const { return m_session && m_session->PlayingEndless(); }
    // Made on first use, once the scene has set the parts it works with.
    LevelSession& Session();
    AdvertPacing& Adverts();

    std::optional<AdvertPacing> m_adverts;
    std::optional<LevelSession> m_session;
    bool m_timeHeld = false;
    int m_popupsOpen = 0; // announced by the popup factory and not yet gone
    static platform::Ref<GameController> m_instance;
};
