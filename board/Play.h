#pragma once
// One level in play, as a plain value: the board's pieces and turns, the moves left of the
// budget, whether it is still being played, solved or lost, the route the water takes and the
// score with its stars. Every rule of a level is decided here, at once and without a scene;
// the board's components only animate what a turn decided.
#include "board/LevelBoard.h"
#include "board/PipeRules.h"
#include "platform/core/Maths.h"

#include <vector>

// How a won level scores: points per move left, the share of the budget whose moves-left score
// is the maximum score, the share of that maximum that earns every star, and the star count.
struct PlayScoring {
    int starsCount = 3;
    float starsScoreRate = 0.9f;
    int scorePerMoveLeft = 20;
    float maxMovesLeftRatio = 0.35f;
};

class Play {
public:
    enum class Status { Playing, Solved, Lost };

    // round-half-even(ratio * budget) moves, times the points per move.
    static int MaxScoreFor(int budget, float maxMovesLeftRatio, int scorePerMoveLeft);
    // floor(score / (rate * maxScore) * count) in single precision; 0 for a score of 0, and
    // `count` for a positive score over a maximum score of 0. Not capped at `count`.
    static int StarsFor(int score, int maxScore, float starsScoreRate, int starsCount);

    // No level: nothing to turn.
    Play() = default;
    // A level with a move budget. `movesLeft` is the count it starts from: the budget itself,
    // unless the caller keeps an earlier count (a level file with a negative move count).
    Play(LevelBoard board, int budget, PlayScoring scoring = {});
    Play(LevelBoard board, int budget, PlayScoring scoring, int movesLeft);
    // A board without a move count: turns cost nothing and it is never lost.
    static Play Unlimited(LevelBoard board);

    // One quarter turn of the piece on `cell`, the player's move. Ignored (false) on an empty
    // cell, off the board, or once the level is solved or lost. A turn with no move left to
    // spend (a budget of 0) costs nothing; the turn that leaves no move and does not solve the
    // board loses the level.
    bool Turn(platform::Vector2Int cell);

    // Whether a hint may be bought: the level is being played, turns cost moves and more than
    // one move is left (the move a hint costs must not be the last).
    bool HintOffered() const { return m_status == Status::Playing && m_counted && m_movesLeft > 1; }
    // Pays one move for a hint; false, and nothing paid, when no hint is offered.
    bool SpendHint();

    const LevelBoard& Board() const { return m_board; }
    Status State() const { return m_status; }
    bool Solved() const { return m_status == Status::Solved; }
    bool Lost() const { return m_status == Status::Lost; }
    bool Over() const { return m_status != Status::Playing; }
    int MovesLeft() const { return m_movesLeft; }
    int Budget() const { return m_budget; }
    // Whether the last accepted turn spent a move (a free turn does not).
    bool LastTurnCounted() const { return m_lastTurnCounted; }
    // The cells the water runs through from the start cell, in order: the solving route once
    // solved, otherwise as far as the water gets.
    const PipeRules::WalkResult& Water() const { return m_water; }
    const std::vector<platform::Vector2Int>& Route() const { return m_water.path; }

    // The score of a win: the moves left times the points; 0 unless solved.
    int Score() const;
    int MaxScore() const;
    int Stars() const;

private:
    void Judge();

    LevelBoard m_board;
    int m_budget = 0;
    int m_movesLeft = 0;
    bool m_counted = true;
    bool m_lastTurnCounted = false;
    PlayScoring m_scoring;
    Status m_status = Status::Playing;
    PipeRules::WalkResult m_water{PipeRules::WalkEnd::NoPiece, {}, {0, 0}};
};
