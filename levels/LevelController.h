#pragma once
// Runs the level being played: holds the packs the loader hands over, sets a level on the
// board, counts moves against the level's budget, keeps the cactus in step with the moves
// left and decides the loss; the win comes from the cactus finishing its revival. Wires the
// board's parts to one another when it is created.
#include "board/CactusController.h"
#include "board/GridInput.h"
#include "board/PipesController.h"
#include "levels/Level.h"
#include "levels/Pack.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <vector>

using ControllerEvent = platform::Event<>;
using MovesCountEvent = platform::Event<int>;
using LevelEvent = platform::Event<int>;

class LevelController : public platform::Component {
public:
    ControllerEvent OnLevelWon;
    ControllerEvent OnLevelLost;
    // The new moves-left count.
    MovesCountEvent OnMovesCountModified;
    // The id of the level being set, before anything changes.
    LevelEvent OnLevelLoaded;

    // Editor-set: the move budget is the level file's count times this.
    float m_movesMultiplier = 2;

    ::PipesController* PipesController();
    Corvane::GridInput* GridInput();
    CactusController* Cactus();

    const Level* CurrentLevel() const { return m_currentLevel; }
    int CurrentLevelMaxScore() const { return m_currentLevelMaxScore; }
    void SetCurrentLevelMaxScore(int score) { m_currentLevelMaxScore = score; }
    const std::vector<Pack>& Packs() const { return m_packs; }
    std::vector<Pack>& Packs() { return m_packs; }
    // Replacing the list drops the current level, whose record lived in the old list.
    void SetPacks(std::vector<Pack> packs);
    int CurrentLevelIndex() const { return m_currentLevel ? m_currentLevel->id : -1; }
    // These two need a current level; without one they throw std::logic_error.
    int CurrentLevelPack() const { return RequireLevel().packID; }
    int CurrentLevelMaxMoves() const { return MoveBudget(RequireLevel()); }
    int MovesLeft() const { return m_movesLeft; }

    // floor(m_movesMultiplier * moves) in single precision, truncated towards zero.
    int MoveBudget(const Level& level) const;

    void AddPack(Pack pack);
    void SetLevel(int packID, int levelID);
    // `level` must outlive its play; the pack list's records do.
    void SetLevel(const Level& level);

    static void UnlockPack(int packID);
    static bool IsPackLocked(int packID);
    // The scene's level controller's pack; std::out_of_range for an id it does not hold.
    static const Pack& PackAt(int packID);
    // A pack the content could not give (see Pack::missing), or an id past the list.
    static bool IsPackMissing(int packID);
    // Reads every level's unlock flag from the preference store.
    static int LevelsUnlockedCount();

protected:
    void Awake() override;

private:
    static LevelController* Instance();
    const Level& RequireLevel() const;

    void OnPipeRotate();
    void OnPipeRotateComplete();
    void LevelWon();
    void StopLevel();

    platform::Ref<Corvane::GridInput> m_gridInput;
    platform::Ref<::PipesController> m_pipesController;
    platform::Ref<CactusController> m_cactus;
    std::vector<Pack> m_packs;
    const Level* m_currentLevel = nullptr;
    int m_currentLevelMaxScore = 0;
    static platform::Ref<LevelController> m_instance;
    int m_movesLeft = 0;
};
