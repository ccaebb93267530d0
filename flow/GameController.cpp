/*
 * Turns button presses, keys and menu events into menu changes, and hands whatever concerns a
 * running level to the LevelSession. Start connects the events and opens the main menu. From then
 * on each menu change comes back through HandleMenuSwitch and HandleMenuleft, which set the wind,
 * the time scale and the board's visibility, so the navigation methods need only name a menu. The
 * time scale is worked out anew from the current menu, the open popups and the scene's hold each
 * time one of them changes.
 */
#include "flow/GameController.h"

#include "audio/AudioController.h"
#include "flow/TimeRule.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneSingleton.h"

#include <algorithm>

using namespace platform;

Ref<GameController> GameController::m_instance;

GameController* GameController::Instance() {
    return CachedInScene(m_instance);
}

void GameController::Awake() {
    GetEngine().GetTime().SetTargetFrameRate(60);
}

// The menu listeners are connected before the first SetMenu, so that the opening main menu is
// handled like any later one: time rule applied, board hidden.
void GameController::Start() {
    m_levelSelect->OnStartLevel.Subscribe(this, &GameController::StartLevel);
    m_gameplayController->Hide();
    m_gameplayController->OnGameWon.Subscribe(this, &GameController::GameWon);
    m_gameplayController->OnGameLost.Subscribe(this, &GameController::GameLost);
    m_menuController->OnMenuSet.Subscribe(this, &GameController::HandleMenuSwitch);
    m_menuController->OnMenuLeft.Subscribe(this, &GameController::HandleMenuleft);
    m_menuController->OnBack.Subscribe(this, &GameController::HandleBack);
    // The lambda asks for the session when the board is solved, not here, so connecting it does
    // not make the session early.
    if (::PipesController* board = m_gameplayController->LevelController()->PipesController())
        board->OnSolved.Subscribe(*this, [this] { Session().LevelSolved(); });
    m_menuController->SetMenu(MenuID::Main, true, true);
    // The popup factory's announcements reach PopupCreated / PopupDestroyed through the scene.
    AudioController::SetSourceVolume(AudioController::AMBIENT, 0);
}

// Made once and then kept, so the pacing that QuitLevel uses is the same one the session was
// given.
AdvertPacing& GameController::Adverts() {
    if (!m_adverts)
        m_adverts.emplace(GetEngine());
    return *m_adverts;
}

LevelSession& GameController::Session() {
    // The screens and the endless boards are looked up once, at the first call, so a reference set
    // in the scene after that does not reach the session. Adverts() makes the pacing before the
    // session that receives it, and as m_adverts is declared before m_session it is also destroyed
    // after it.
    if (!m_session)
        m_session.emplace(LevelSession::Parts{*this, *m_menuController, *m_gameplayController,
                                              m_endScreen.Get(), m_endScreenLost.Get(),
                                              m_endless.Get(), Adverts()});
    return *m_session;
}

// ---------------------------------------------------------------------------------------------
// The life of a level, in LevelSession

void GameController::StartLevel(int packID, int levelID) {
    Session().StartLevel(packID, levelID);
}

void GameController::StartEndless(EndlessBoards::Kind kind) {
    Session().StartEndless(kind);
}

void GameController::ReplayEndless() {
    Session().ReplayEndless();
}

void GameController::GameWon() {
    Session().GameWon();
}

void GameController::GameLost() {
    Session().GameLost();
}

void GameController::GameOver(GameOverReason reason) {
    Session().GameOver(reason);
}

void GameController::SaveScore() {
    Session().SaveScore();
}

void GameController::UnlockNextLevel() {
    Session().UnlockNextLevel();
}

void GameController::ToNextLevel() {
    Session().ToNextLevel();
}

void GameController::RestartLevel() {
    Session().RestartLevel();
}

void GameController::SkipToResult() {
    Session().SkipToResult();
}

// ---------------------------------------------------------------------------------------------
// Navigation

void GameController::ToMainMenu() {
    m_menuController->SetMenu(MenuID::Main, true, false);
}

void GameController::ToPackSelect() {
    m_menuController->SetMenu(MenuID::PackSelect, true, false);
}

void GameController::ToLevelSelect() {
    m_menuController->SetMenu(MenuID::LevelSelect, true, false);
}

void GameController::ToLevelsOfCurrentPack() {
    // Asked first because CurrentLevel is used below as a pack's level, which an endless board
    // does not have.
    if (PlayingEndless()) {
        // An endless board belongs to no pack: its levels are the endless choice.
        ToMainMenu();
        // The choice is a panel of the main menu, so that menu is brought up before the panel is
        // opened on it.
        m_endless->ShowChoice(true);
        return;
    }
    // Filled before the menu is shown, so the grid already has the new stars and unlocks when it
    // appears.
    m_levelSelect->Populate(m_gameplayController->CurrentLevel().x);
    ToLevelSelect();
}

void GameController::Pause() {
    m_menuController->SetMenu(MenuID::Pause, true, false);
}

void GameController::Resume() {
    m_menuController->SetMenu(MenuID::Gameplay, true, false);
}

// Ends the game itself before changing menu; the main menu then hides the board through
// HandleMenuSwitch.
void GameController::QuitLevel() {
    Adverts().AtQuit();
    m_gameplayController->QuitGame();
    ToMainMenu();
}

void GameController::OpenSettings() {
    m_menuController->SetMenu(MenuID::Settings, true, false);
}

void GameController::CloseSettings() {
    // Steps back instead of naming a menu, since settings can be opened from the main menu or from
    // pause and the history knows which.
    m_menuController->Back();
}

std::optional<GameController::MenuID> GameController::MenuAbove(MenuID id) {
    switch (id) {
    case MenuID::LevelSelect:
        return MenuID::PackSelect;
    case MenuID::PackSelect:
        return MenuID::Main;
    // The other menus have nothing above them here, which makes Back do nothing on them.
    default:
        return std::nullopt;
    }
}

void GameController::Back() {
    MenuController& navigation = *m_menuController;
    const std::optional<MenuID> above = MenuAbove(navigation.CurrentMenu());
    if (!above)
        return;
    // Going back the way the player came unwinds the history; from anywhere else (level
    // select reached from a result screen) the menu above is a step forward like any other.
    const std::vector<MenuID> history = navigation.History();
    // Coming from pack select, the history ends in PackSelect and is unwound. Coming to level
    // select from a won screen, it ends in something else, so pack select is set as a new step.
    // The empty test must come first, as back() on an empty vector is undefined.
    if (!history.empty() && history.back() == *above)
        navigation.Back();
    else
        navigation.SetMenu(*above, true, false);
}

// The settings screen keeps what was behind it: the paused board from the pause menu, nothing
// from the main menu, which had hidden it already.
bool GameController::HidesTheBoard(MenuID id) {
    return id == MenuID::Main || id == MenuID::PackSelect || id == MenuID::LevelSelect;
}

// Both menu events pass through here, with the flag telling entering from leaving; menus other
// than gameplay leave the wind alone.
void GameController::AmbientFollowsTheMenu(MenuID id, bool entered) {
    if (id != MenuID::Gameplay)
        return;
    if (entered)
        AudioController::StartAmbientSource();
    else
        AudioController::StopAmbientSource();
}

void GameController::HandleMenuSwitch(MenuID id) {
    AmbientFollowsTheMenu(id, true);
    // Runs on each menu change because the current menu is one of the three things the time scale
    // depends on.
    FollowTheTimeRule();
    // The menus see through to the desert; the last board and its cactus are not theirs.
    if (HidesTheBoard(id))
        m_gameplayController->Hide();
}

void GameController::HandleMenuleft(MenuID id) {
    AmbientFollowsTheMenu(id, false);
}

void GameController::HandleBack(MenuID id) {
    // Tested before the switch so that one key press does not both close what lies on top and move
    // the menu beneath it.
    if (m_menuController->Covered())
        return;
    switch (id) {
    case MenuID::Gameplay:
        Pause();
        break;
    case MenuID::Pause:
        Resume();
        break;
    // The result screens below go to the level grid of their pack, or to the endless choice,
    // rather than back into the finished level.
    case MenuID::LevelSelect:
        ToPackSelect();
        break;
    case MenuID::PackSelect:
        ToMainMenu();
        break;
    case MenuID::EndWon:
    case MenuID::EndLost:
        ToLevelsOfCurrentPack();
        break;
    case MenuID::Settings:
        CloseSettings();
        break;
    case MenuID::Main:
        // The endless choice closes; otherwise the key asks before the game ends, so a stray
        // key never leaves it.
        if (EndlessBoards* endless = m_endless.Get(); endless && endless->ChoiceShown())
            endless->ShowChoice(false);
        else if (QuitOffer* quit = m_quit.Get())
            quit->Ask();
        break;
    }
}

void GameController::Update() {
    const Input& keys = GetEngine().GetInput();
    // The cheap key test comes first, so on most frames nothing more is asked. A covered menu
    // ignores the shortcuts just as it ignores the back key.
    if (!keys.AnyKeyDown({"P", "R", "N"}) || m_menuController->Covered())
        return;
    // Read once, before any action changes it, and the chain takes one branch per frame: a press
    // of P that pauses cannot also meet the resume test, and P wins over R when both go down
    // together.
    const MenuID menu = m_menuController->CurrentMenu();
    if (keys.KeyDown("P") && menu == MenuID::Gameplay)
        Pause();
    else if (keys.KeyDown("P") && menu == MenuID::Pause)
        Resume();
    else if (keys.KeyDown("R") &&
             (menu == MenuID::Gameplay || menu == MenuID::Pause || menu == MenuID::EndLost))
        RestartLevel();
    else if (keys.KeyDown("N") && menu == MenuID::EndWon)
        ToNextLevel();
}

// ---------------------------------------------------------------------------------------------
// Time

void GameController::FollowTheTimeRule() {
    const PopupFactory* factory = m_popupFactory.Get();
    // The count covers the announced popups, and the factory is asked as well because a simple
    // popup is shown without an announcement and would be missed by the count.
    const bool popupShown = m_popupsOpen > 0 || (factory != nullptr && factory->popupActive());
    GetEngine().GetTime().SetTimeScale(
        TimeRule::TimeScaleFor(m_menuController->CurrentMenu(), popupShown, m_timeHeld));
}

void GameController::StopTime() {
    // Kept as a flag rather than set straight on the clock, so a menu change or a closing popup
    // during the hold cannot start the time again. It does not count: one ResumeTime ends the hold
    // however often StopTime was called.
    m_timeHeld = true;
    FollowTheTimeRule();
}

void GameController::ResumeTime() {
    // Only lifts the hold; the rule then decides from the menu and the popups whether the time
    // really runs.
    m_timeHeld = false;
    FollowTheTimeRule();
}

void GameController::PopupCreated() {
    ++m_popupsOpen;
    FollowTheTimeRule();
}

// Without the floor at 0, the end of an unannounced popup would leave -1, and the next announced
// one would bring the count to 0 and look closed while it is open.
void GameController::PopupDestroyed() {
    // A popup shown without an announcement (a simple one) is still announced as it goes.
    m_popupsOpen = std::max(0, m_popupsOpen - 1);
    FollowTheTimeRule();
}
