/*
 * Holds a level's rules as plain state changes. Turn is the way a level advances: it taps the
 * board, spends a move if there is one, and lets Judge walk the water again and settle the status.
 * Score and stars are worked out on request from the moves left.
 */
#include "board/Play.h"

#include <cmath>
#include <utility>

int Play::MaxScoreFor(int budget, float maxMovesLeftRatio, int scorePerMoveLeft) {
    // A ratio of 0.35 and a budget of 30 give 10.5, which rounds to 10; at 20 points a move the
    // maximum is 200.
    const float r = maxMovesLeftRatio * static_cast<float>(budget);
    // nearbyint follows the default rounding mode: halfway cases go to the even neighbour.
    const int n = static_cast<int>(std::nearbyint(r));
    return n * scorePerMoveLeft;
}

int Play::StarsFor(int score, int maxScore, float starsScoreRate, int starsCount) {
    if (score == 0)
        return 0;
    // With score 100, maximum 140, rate 0.9 and 3 stars: 100 / 126 * 3 is about 2.38, so 2 stars.
    const float d = starsScoreRate * static_cast<float>(maxScore);
    const float q = static_cast<float>(score) / d;
    const float s = q * static_cast<float>(starsCount);
    if (!std::isfinite(s))
        return starsCount;
    return static_cast<int>(std::floor(s));
}

Play::Play(LevelBoard board, int budget, PlayScoring scoring)
    : Play(std::move(board), budget, scoring, budget) {}

Play::Play(LevelBoard board, int budget, PlayScoring scoring, int movesLeft)
    : m_board(std::move(board)), m_budget(budget), m_movesLeft(movesLeft), m_scoring(scoring) {
    // Only the route is worked out here; the status stays Playing until a turn is judged.
    m_water = m_board.Walk();
}

Play Play::Unlimited(LevelBoard board) {
    Play play(std::move(board), 0);
    play.m_counted = false;
    return play;
}

bool Play::Turn(platform::Vector2Int cell) {
    if (Over() || m_board.PieceAt(cell) == nullptr)
        return false;
    m_board.Tap(cell);
    m_lastTurnCounted = m_counted && m_movesLeft > 0;
    if (m_lastTurnCounted)
        --m_movesLeft;
    Judge();
    return true;
}

bool Play::SpendHint() {
    if (!HintOffered())
        return false;
    --m_movesLeft;
    return true;
}

void Play::Judge() {
    m_water = m_board.Walk();
    // Solved is tested first, so a last move that completes the path wins.
    if (m_water.end == PipeRules::WalkEnd::Solved)
        m_status = Status::Solved;
    else if (m_counted && m_movesLeft == 0)
        m_status = Status::Lost;
}

int Play::Score() const {
    return Solved() && m_counted ? m_movesLeft * m_scoring.scorePerMoveLeft : 0;
}

int Play::MaxScore() const {
    return MaxScoreFor(m_budget, m_scoring.maxMovesLeftRatio, m_scoring.scorePerMoveLeft);
}

int Play::Stars() const {
    return StarsFor(Score(), MaxScore(), m_scoring.starsScoreRate, m_scoring.starsCount);
}
