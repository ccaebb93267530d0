/*
 * Awake records the values the scene gave each component, and Apply writes them back scaled or
 * unscaled. Apply computes from that record and not from the live fields, so repeated calls do not
 * compound and Apply(false) restores the originals. Awake has to run before Apply, which indexes
 * the recorded lists by position.
 */
#include "flow/ReducedMotion.h"

void ReducedMotion::Awake() {
    if (m_board) {
        m_normal.handleTurnSpeed = m_board->m_handleTurnSpeed;
        m_normal.fillSpeed = m_board->m_fillSpeed;
    }
    if (m_cactus) {
        m_normal.spawnTime = m_cactus->m_spawnTime;
        m_normal.reviveTime = m_cactus->m_reviveTime;
    }
    if (m_spray)
        m_normal.dropRate = m_spray->rate;
    if (m_game)
        m_normal.endGameDelay = m_game->m_endGameDelay;
    // A missing entry still records a 0, which keeps the recorded list in step with m_countUps by
    // index.
    for (const auto& count : m_countUps)
        m_normal.countUps.push_back(count ? count->duration : 0);
    for (const auto& stars : m_starGroups)
        m_normal.starDelays.push_back(stars ? stars->m_delay : 0);
}

void ReducedMotion::Apply(bool reduced) {
    m_reduced = reduced;
    // Speeds are multiplied by this and durations divided: at 6, a count-up of 3 seconds takes
    // 0.5.
    const float faster = reduced ? SPEED_UP : 1;
    if (m_board) {
        m_board->m_handleTurnSpeed = m_normal.handleTurnSpeed * faster;
        m_board->m_fillSpeed = m_normal.fillSpeed * faster;
    }
    if (m_cactus) {
        m_cactus->m_spawnTime = m_normal.spawnTime / faster;
        m_cactus->m_reviveTime = m_normal.reviveTime / faster;
    }
    if (m_spray)
        m_spray->rate = m_normal.dropRate * (reduced ? FEWER_DROPS : 1);
    if (m_game)
        m_game->m_endGameDelay = m_normal.endGameDelay / faster;
    for (std::size_t i = 0; i < m_countUps.size(); ++i)
        if (m_countUps[i])
            m_countUps[i]->duration = m_normal.countUps[i] / faster;
    for (std::size_t i = 0; i < m_starGroups.size(); ++i)
        if (m_starGroups[i])
            m_starGroups[i]->m_delay = m_normal.starDelays[i] / faster;
}
