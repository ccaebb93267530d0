#include "flow/GameController.h"

#include "audio/AudioController.h"
#include "levels/GameStats.h"
#include "levels/SaveManager.h"
#include "platform/AdProvider.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneSingleton.h"

#include <string>

using namespace platform;

Ref<GameController> GameController::m_instance;

GameController* GameController::Instance() {
    return CachedInScene(m_instance);
}

void GameController::Awake() {
    GetEngine().GetTime().SetTargetFrameRate(60);
}

void GameController::Start() {
    m_levelSelect->OnStartLevel.Subscribe(this, &GameController::StartLevel);
    m_gameplayController->Hide();
    m_gameplayController->OnGameWon.Subscribe(this, &GameController::GameWon);
    m_gameplayController->OnGameLost.Subscribe(this, &GameController::GameLost);
    m_menuController->OnMenuSet.Subscribe(this, &GameController::HandleMenuSwitch);
    m_menuController->OnMenuLeft.Subscribe(this, &GameController::HandleMenuleft);
    m_menuController->OnBack.Subscribe(this, &GameController::HandleBack);
    if (::PipesController* board = m_gameplayController->LevelController()->PipesController())
        board->OnSolved.Subscribe(this, &GameController::LevelSolved);
    m_menuController->SetMenu(MenuID::Main, true, true);
    // The popup factory's announcements reach PopupCreated / PopupDestroyed through the scene.
    AudioController::SetSourceVolume(AudioController::AMBIENT, 0);
}

const std::vector<Pack>& GameController::Packs() const {
    return m_gameplayController->LevelController()->Packs();
}

void GameController::SetTimeScale(float scale) {
    GetEngine().GetTime().SetTimeScale(scale);
}

void GameController::RequestAdvert() {
    AdProvider& ads = GetEngine().GetFacilities().GetAds();
    if (ads.IsLoaded())
        ads.Show();
}

void GameController::BeginBoard() {
    StopAllTasks();
    m_gameOver = false;
}

void GameController::StartLevel(int packID, int levelID) {
    Log::Info("Starting level " + std::to_string(packID) + " " + std::to_string(levelID));
    {
        SaveManager::Transaction start;
        BeginBoard();
        GameStats::SetLastPackPlayed(packID);
        GameStats::SetLastLevelPlayed(packID, levelID);
    }
    if (EndlessBoards* endless = m_endless.Get())
        endless->Leave();
    m_gameplayController->StartLevel(packID, levelID);
    m_menuController->SetMenu(MenuID::Gameplay, true, false);
}

void GameController::StartEndless(EndlessBoards::Kind kind) {
    EndlessBoards* endless = m_endless.Get();
    if (endless == nullptr || !endless->Make(kind))
        return;
    ReplayEndless();
}

void GameController::ReplayEndless() {
    EndlessBoards* endless = m_endless.Get();
    if (endless == nullptr || endless->Board() == nullptr)
        return;
    {
        SaveManager::Transaction start;
        BeginBoard();
    }
    m_gameplayController->StartBoard(*endless->Board());
    endless->Enter();
    m_menuController->SetMenu(MenuID::Gameplay, true, false);
}

void GameController::GameWon() {
    RequestAdvert();
    GameOver(GameOverReason::Won);
}

void GameController::GameLost() {
    RequestAdvert();
    GameOver(GameOverReason::Lost);
}

void GameController::GameOver(GameOverReason reason) {
    if (m_gameOver)
        return;
    m_gameOver = true;
    StartTask(EndGame(reason), END_GAME_TASK);
}

Task GameController::EndGame(GameOverReason reason) {
    co_await WaitSeconds{m_endGameDelay};
    GameplayController& gameplay = *m_gameplayController;
    if (reason == GameOverReason::Won) {
        m_menuController->SetMenu(MenuID::EndWon, true, false);
        if (EndScreen* screen = m_endScreen.Get())
            screen->Set(gameplay.CurrentScore(), gameplay.CurrentStars(), ShownTotal());
    } else {
        m_menuController->SetMenu(MenuID::EndLost, true, false);
        if (EndScreen* screen = m_endScreenLost.Get())
            screen->Set(gameplay.CurrentScore(), gameplay.CurrentStars(), ShownTotal());
    }
}

void GameController::LevelSolved() {
    // One transaction for the whole win: a kill leaves every part of it or none, never a best
    // score without its unlock or a pack total without the win.
    SaveManager::Transaction win;
    RecordWin();
}

void GameController::RecordWin() {
    if (PlayingEndless()) {
        // An endless board keeps its own bests; the packs' progress stays as it was.
        Log::Info("Score: " + std::to_string(m_gameplayController->CurrentScore()));
        m_endless->RecordWin(m_gameplayController->CurrentScore());
        return;
    }
    SaveScore();
    UnlockNextLevel();
}

int GameController::ShownTotal() const {
    if (PlayingEndless())
        return m_endless->BestScore(m_endless->CurrentKind());
    return GameStats::GetTotalScore(m_gameplayController->CurrentLevel().x);
}

void GameController::SaveScore() {
    GameplayController& gameplay = *m_gameplayController;
    ::LevelController& levels = *gameplay.LevelController();
    const int score = gameplay.CurrentScore();
    const int stars = gameplay.CurrentStars();
    Log::Info("Score: " + std::to_string(score) + "/ " +
              std::to_string(levels.CurrentLevelMaxScore()) + ": " + std::to_string(stars));
    if (const Level* level = levels.CurrentLevel()) {
        level->SaveMaxScore(score);
        level->SaveMaxStars(stars);
    }
    const int pack = gameplay.CurrentLevel().x;
    // Every win counts in full towards the pack, also a replay that beats no best.
    GameStats::AddTotalScore(pack, score);
}

void GameController::UnlockNextLevel() {
    const auto& packs = Packs();
    int pack = m_gameplayController->CurrentLevel().x;
    int next = m_gameplayController->CurrentLevel().y + 1;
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
    if (next < static_cast<int>(levels.size()))
        levels[static_cast<std::size_t>(next)].SetLocked(false);
}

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
    if (PlayingEndless()) {
        // An endless board belongs to no pack: its levels are the endless choice.
        ToMainMenu();
        m_endless->ShowChoice(true);
        return;
    }
    m_levelSelect->Populate(m_gameplayController->CurrentLevel().x);
    ToLevelSelect();
}

void GameController::ToNextLevel() {
    if (PlayingEndless()) {
        const auto kind = m_endless->CurrentKind();
        // There is one daily board a day; after it comes an endless one of the same effort.
        StartEndless(kind == EndlessBoards::Kind::Daily ? EndlessBoards::Kind::Medium : kind);
        return;
    }
    const auto& packs = Packs();
    const int pack = m_gameplayController->CurrentLevel().x;
    const int level = m_gameplayController->CurrentLevel().y;
    if (level + 1 < static_cast<int>(packs.at(static_cast<std::size_t>(pack)).levels.size())) {
        StartLevel(pack, level + 1);
        return;
    }
    Log::Info("Pack Finished!");
    if (pack + 1 >= static_cast<int>(packs.size())) {
        Log::Info("Finished all packs!");
        ToPackSelect();
    } else if (packs[static_cast<std::size_t>(pack + 1)].locked) {
        Log::Info("Next pack not unlocked");
        ToPackSelect();
    } else {
        StartLevel(pack + 1, 0);
    }
}

bool GameController::CanRestart() const {
    const ::PipesController* board = m_gameplayController->LevelController()->PipesController();
    return board == nullptr || !board->PipesConnected();
}

void GameController::RestartLevel() {
    if (!CanRestart())
        return;
    RequestAdvert();
    if (PlayingEndless()) {
        ReplayEndless();
        return;
    }
    const int pack = GameStats::LastPackPlayed();
    StartLevel(pack, GameStats::GetLastLevelPlayed(pack));
}

void GameController::Pause() {
    m_menuController->SetMenu(MenuID::Pause, true, false);
    SetTimeScale(0);
}

void GameController::Resume() {
    m_menuController->SetMenu(MenuID::Gameplay, true, false);
    SetTimeScale(1);
}

void GameController::QuitLevel() {
    RequestAdvert();
    m_gameplayController->QuitGame();
    ToMainMenu();
}

void GameController::OpenSettings() {
    m_menuController->SetMenu(MenuID::Settings, true, false);
}

void GameController::CloseSettings() {
    m_menuController->Back();
}

void GameController::StopTime() {
    SetTimeScale(0);
}

void GameController::ResumeTime() {
    SetTimeScale(1);
}

std::optional<GameController::MenuID> GameController::MenuAbove(MenuID id) {
    switch (id) {
    case MenuID::LevelSelect:
        return MenuID::PackSelect;
    case MenuID::PackSelect:
        return MenuID::Main;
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
    if (id == MenuID::Gameplay)
        SetTimeScale(1);
    else if (id == MenuID::Settings)
        SetTimeScale(0);
    // The menus see through to the desert; the last board and its cactus are not theirs.
    if (HidesTheBoard(id))
        m_gameplayController->Hide();
}

void GameController::HandleMenuleft(MenuID id) {
    AmbientFollowsTheMenu(id, false);
    if (id == MenuID::Pause)
        SetTimeScale(1);
    else if (id == MenuID::Gameplay)
        SetTimeScale(0);
}

void GameController::HandleBack(MenuID id) {
    if (m_menuController->Covered())
        return;
    switch (id) {
    case MenuID::Gameplay:
        Pause();
        break;
    case MenuID::Pause:
        Resume();
        break;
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
        // The endless choice closes; leaving the game is the window's business, never a
        // stray key's.
        if (EndlessBoards* endless = m_endless.Get())
            endless->ShowChoice(false);
        break;
    }
}

void GameController::Update() {
    const Input& keys = GetEngine().GetInput();
    if (!keys.AnyKeyDown({"P", "R", "N"}) || m_menuController->Covered())
        return;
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

void GameController::PopupCreated() {
    SetTimeScale(0);
}

void GameController::PopupDestroyed() {
    if (const PopupFactory* factory = m_popupFactory.Get(); factory && factory->popupActive())
        return;
    // A question asked on the pause or settings screen leaves the game paused behind it.
    const MenuID menu = m_menuController->CurrentMenu();
    if (menu == MenuID::Pause || menu == MenuID::Settings)
        return;
    SetTimeScale(1);
}
