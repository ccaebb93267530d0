/*
 * Fills the endless choice from the stored results: Show goes through the kinds, hides the label
 * of each one never won, then places the buttons by whether any best is visible and writes the
 * streak.
 */
#include "flow/EndlessRecords.h"

#include "levels/SaveManager.h"
#include "platform/core/SceneObject.h"

#include <string>

namespace {

// Gives each placeholder of the label the same number, which keeps the two lists equally long.
void ShowNumber(Localization::TranslatedTextDynamic& label, int number) {
    label.valuesToReplaceWith.assign(label.toReplace.size(), std::to_string(number));
    label.UpdateText();
}

} // namespace

void EndlessRecords::Show() {
    const EndlessBoards* endless = m_endless.Get();
    if (endless == nullptr)
        return;
    bool anyBest = false;
    for (int i = 0; i < EndlessBoards::KINDS; ++i) {
        // The loop index is both the place in m_bests and the value of the kind, so the labels
        // must be set in the order of the enum.
        Localization::TranslatedTextDynamic* label = m_bests[std::size_t(i)].Get();
        if (label == nullptr)
            continue;
        const auto kind = static_cast<EndlessBoards::Kind>(i);
        // A kind never won has no best to show; a win on the last move has one of 0.
        const int best = endless->BestScore(kind);
        const bool won = best > 0 || SaveManager::LoadInt(EndlessBoards::WinsKey(kind)) > 0;
        label->Owner().SetActive(won);
        anyBest = anyBest || won;
        if (won)
            ShowNumber(*label, best);
    }
    // In a mirrored layout the end side is the other way, so the sign flips: a shift of 100
    // becomes -100, and with any best shown it is 0.
    if (platform::RectTransform* kinds = m_kinds.Get())
        kinds->anchoredPosition.x = (anyBest ? 0 : m_kindsAlone) * (kinds->mirrored ? -1 : 1);
    if (Localization::TranslatedTextDynamic* streak = m_streak.Get())
        ShowNumber(*streak, endless->StreakDays());
}
