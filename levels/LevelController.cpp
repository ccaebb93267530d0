/*
 * Hands a level to the pipe board and turns what the board reports into events for the rest of the
 * game. Awake wires the path: a tap rotates a pipe, OnRotate updates the count, OnRotateComplete
 * checks for a loss or matches the cactus, and the cactus's finished revival raises the win. The
 * move count lives in the board's Play, not here; this class keeps the packs and a pointer to the
 * current level.
 */
#include "levels/LevelController.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneSingleton.h"

#include <stdexcept>

using namespace platform;

Ref<LevelController> LevelController::m_instance;

LevelController* LevelController::Instance() {
    return CachedInScene(m_instance);
}

::PipesController* LevelController::PipesController() {
    return CachedInScene(m_pipesController);
}

Corvane::GridInput* LevelController::GridInput() {
    return CachedInScene(m_gridInput);
}

CactusController* LevelController::Cactus() {
    return CachedInScene(m_cactus);
}

void LevelController::Awake() {
    ::PipesController* board = PipesController();
    CactusController* cactus = Cactus();
    // A link is made only when both its ends are in the scene, so a scene without one part still
    // wires the rest.
    if (Corvane::GridInput* input = GridInput(); input && board)
        input->OnTap.Subscribe(board, &::PipesController::Rotate);
    if (board) {
        board->OnRotate.Subscribe(this, &LevelController::OnPipeRotate);
        board->OnRotateComplete.Subscribe(this, &LevelController::OnPipeRotateComplete);
        board->OnPipesConnected.Subscribe(board, &::PipesController::PlayCompletedAnimation);
        if (cactus)
            board->OnShowerStarted.Subscribe(cactus, &CactusController::Revive);
    }
    if (cactus)
        cactus->OnReviveCompleted.Subscribe(this, &LevelController::LevelWon);
}

const Level& LevelController::RequireLevel() const {
    if (m_currentLevel == nullptr)
        throw std::logic_error("No level has been set");
    return *m_currentLevel;
}

// The current level is a bare pointer into the old list, so it must be cleared when that list
// goes.
void LevelController::SetPacks(std::vector<Pack> packs) {
    m_packs = std::move(packs);
    m_currentLevel = nullptr;
}

int LevelController::MoveBudget(const Level& level) const {
    return Level::MoveBudget(level.moves, m_movesMultiplier);
}

// The first level's stored flag stands for the whole pack here, so its id and packID must be set
// before the call. The first pack added keeps the lock it came with.
void LevelController::AddPack(Pack pack) {
    // A pack locked by the pack list opens for good once the pack before it is finished.
    if (pack.locked && !m_packs.empty() && !pack.levels.empty() && pack.levels[0].UnlockStored())
        pack.locked = false;
    m_packs.push_back(std::move(pack));
}

void LevelController::SetLevel(int packID, int levelID) {
    SetLevel(
        m_packs.at(static_cast<std::size_t>(packID)).levels.at(static_cast<std::size_t>(levelID)));
}

// Returns a reference, so the empty play used without a board has to be static.
const ::Play& LevelController::CurrentPlay() {
    static const ::Play none;
    const ::PipesController* board = PipesController();
    return board ? board->CurrentPlay() : none;
}

void LevelController::SetLevel(const Level& level, const PlayScoring& scoring) {
    OnLevelLoaded.Invoke(level.id);
    m_currentLevel = &level;
    // With the multiplier at 2, a file count of 6 gives 12 moves. A count of -3 gives -6: the old
    // count is then read from the board, which must happen before Play below starts the new level,
    // and no count event is sent.
    const int budget = MoveBudget(level);
    // A negative budget (a broken move count) keeps the count of the level before.
    const int movesLeft = budget >= 0 ? budget : MovesLeft();
    if (::PipesController* board = PipesController()) {
        board->SetEnabled(true);
        board->Play(level.elements, level.rotations, budget, scoring, movesLeft);
    }
    if (budget >= 0)
        OnMovesCountModified.Invoke(budget);
    if (CactusController* cactus = Cactus())
        cactus->Reset();
}

void LevelController::OnPipeRotate() {
    // A turn with no move left to spend (a budget of 0) is free and changes no count.
    const ::Play& play = CurrentPlay();
    if (play.LastTurnCounted())
        OnMovesCountModified.Invoke(play.MovesLeft());
}

void LevelController::OnPipeRotateComplete() {
    const ::Play& play = CurrentPlay();
    if (play.Lost()) {
        // The board is disabled before the loss is announced, so listeners find it already
        // stopped.
        StopLevel();
        OnLevelLost.Invoke();
        return;
    }
    MatchCactusToMoves();
}

bool LevelController::SpendHint() {
    ::PipesController* board = PipesController();
    // The board decides whether a hint can be paid for; on a refusal neither the count nor the
    // cactus is touched.
    if (board == nullptr || !board->SpendHint())
        return false;
    OnMovesCountModified.Invoke(CurrentPlay().MovesLeft());
    MatchCactusToMoves();
    return true;
}

// Health is worked out afresh from moves left and budget, not stepped down, so repeated calls for
// the same count ask for the same health.
void LevelController::MatchCactusToMoves() {
    CactusController* cactus = Cactus();
    if (cactus == nullptr || m_currentLevel == nullptr)
        return;
    const ::Play& play = CurrentPlay();
    cactus->SetHealth(
        CactusController::HealthForMoves(play.MovesLeft(), play.Budget(), cactus->TotalHealth()));
}

void LevelController::LevelWon() {
    OnLevelWon.Invoke();
}

void LevelController::StopLevel() {
    if (::PipesController* board = PipesController())
        board->SetEnabled(false);
}

// Opens the pack in memory only; what survives a restart is the unlock flag of its first level,
// which AddPack reads.
void LevelController::UnlockPack(int packID) {
    Instance()->m_packs.at(static_cast<std::size_t>(packID)).locked = false;
}

// Undoes what AddPack and UnlockPack opened, using the list's own value kept beside the live one.
void LevelController::ShutPacksAsListed() {
    for (Pack& pack : m_packs)
        pack.locked = pack.lockedByList;
}

const Pack& LevelController::PackAt(int packID) {
    return Instance()->m_packs.at(static_cast<std::size_t>(packID));
}

// The missing test must come first: it also checks the range, which the unchecked index after it
// relies on.
bool LevelController::IsPackLocked(int packID) {
    // A pack that is not there (missing from the content, or never read) cannot be opened.
    return IsPackMissing(packID) || Instance()->m_packs[static_cast<std::size_t>(packID)].locked;
}

bool LevelController::IsPackMissing(int packID) {
    const auto& packs = Instance()->m_packs;
    return packID < 0 || static_cast<std::size_t>(packID) >= packs.size() ||
           packs[static_cast<std::size_t>(packID)].missing;
}

// The lock of the pack itself is not looked at, so the first level of a locked pack counts too
// unless it is unavailable.
int LevelController::LevelsUnlockedCount() {
    int count = 0;
    for (const Pack& pack : Instance()->m_packs) {
        for (const Level& level : pack.levels)
            count += level.Locked() ? 0 : 1;
    }
    return count;
}
