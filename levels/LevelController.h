#pragma once
// Runs the level being played: holds the packs the loader hands over and sets a level on the
// board with its move budget. The board's Play counts the moves and decides the win and the
// loss; this reports them: the moves left after each move, the cactus in step with them, the
// loss at the end of the last turn and the win once the cactus has finished its revival.
// Wires the board's parts to one another when it is created.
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
    // The level in play on the board (an empty Play without a board).
    const ::Play& CurrentPlay();
    int CurrentLevelMaxScore() { return CurrentPlay().MaxScore(); }
    const std::vector<Pack>& Packs() const { return m_packs; }
    std::vector<Pack>& Packs() { return m_packs; }
    // Replacing the list drops the current level, whose record lived in the old list.
    void SetPacks(std::vector<Pack> packs);
    int CurrentLevelIndex() const { return m_currentLevel ? m_currentLevel->id : -1; }
    // These two need a current level; without one they throw std::logic_error.
    int CurrentLevelPack() const { return RequireLevel().packID; }
    int CurrentLevelMaxMoves() const { return MoveBudget(RequireLevel()); }
    int MovesLeft() { return CurrentPlay().MovesLeft(); }

    // Pays one move of the level for a hint; the count and the cactus follow as after a turn.
    // False, and nothing paid, when the level offers no hint (Play::HintOffered).
    bool SpendHint();

    // floor(m_movesMultiplier * moves) in single precision, truncated towards zero.
    int MoveBudget(const Level& level) const;

    void AddPack(Pack pack);
    void SetLevel(int packID, int levelID);
    // `level` must outlive its play; the pack list's records do. `scoring` is how a win of it
    // scores.
    void SetLevel(const Level& level, const PlayScoring& scoring = {});

    static void UnlockPack(int packID);
    // After the progress is reset: every pack as the pack list has it at a first start.
    void ShutPacksAsListed();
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
    void MatchCactusToMoves();

    platform::Ref<Corvane::GridInput> m_gridInput;
    platform::Ref<::PipesController> m_pipesController;
    platform::Ref<CactusController> m_cactus;
    std::vector<Pack> m_packs;
    const Level* m_currentLevel = nullptr;
    static platform::Ref<LevelController> m_instance;
};
