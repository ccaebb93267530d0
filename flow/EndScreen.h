#pragma once
// Fills a result menu: the level's score and the pack's total count up, the stars appear one
// by one. Any of the three displays may be left out of a menu.
#include "flow/ScoreCountUp.h"
#include "flow/UIStarGroupAnimated.h"
#include "platform/core/Component.h"

class EndScreen : public platform::Component {
public:
    platform::Ref<ScoreCountUp> m_scoreDisplay;
    platform::Ref<ScoreCountUp> m_totalScore;
    platform::Ref<UIStarGroupAnimated> m_scoreStars;

    void Set(int score, int stars, int totalScore);
    // Plays the count-up and the stars again from the start, for a player who could not see
    // them the first time (an advert covered the screen).
    void Replay() { Set(m_score, m_stars, m_total); }
    // The count-ups and the stars end at once on what they count to.
    void Finish();

private:
    int m_score = 0, m_stars = 0, m_total = 0;
};
