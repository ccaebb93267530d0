/*
 * Passes one result on to whichever displays the menu has, and can play it again or cut it short.
 */
#include "flow/EndScreen.h"

void EndScreen::Set(int score, int stars, int totalScore) {
    // Kept even when no display is set, because Replay calls Set again with these three numbers.
    m_score = score;
    m_stars = stars;
    m_total = totalScore;
    if (ScoreCountUp* display = m_scoreDisplay.Get())
        display->Set(score);
    if (UIStarGroupAnimated* group = m_scoreStars.Get())
        group->SetStatus(stars);
    if (ScoreCountUp* total = m_totalScore.Get())
        total->Set(totalScore);
}

void EndScreen::Finish() {
    if (ScoreCountUp* display = m_scoreDisplay.Get())
        display->Finish();
    if (UIStarGroupAnimated* group = m_scoreStars.Get())
        group->Finish();
    if (ScoreCountUp* total = m_totalScore.Get())
        total->Finish();
}
