/*
 * Works out where the main menu's Continue leads and shows the button only while there is such a
 * place. OnEnable asks LevelToContinue, which checks the stored pack and level against the packs
 * loaded now before either is used as an index.
 */
#include "flow/ContinueOffer.h"

#include "levels/GameStats.h"
#include "levels/PackProgress.h"
#include "platform/core/Engine.h"
#include "platform/storage/PreferenceStore.h"

using namespace platform;

std::optional<Vector2Int> ContinueOffer::LevelToContinue() const {
    // Reading a missing int would create it, so the key's presence is asked first.
    if (!m_levels ||
        !GetEngine().GetFacilities().GetPreferences().HasKey(GameStats::LAST_PACK_PLAYED))
        return std::nullopt;
    const int pack = GameStats::LastPackPlayed();
    const auto& packs = m_levels->Packs();
    if (pack < 0 || pack >= static_cast<int>(packs.size()))
        return std::nullopt;
    // This lookup is per pack, so the pack has to pass its range check first; a stored level
    // beyond a pack that now has fewer levels gives no offer.
    const int level = GameStats::GetLastLevelPlayed(pack);
    if (level < 0 || level >= static_cast<int>(packs[std::size_t(pack)].levels.size()))
        return std::nullopt;
    return PackProgress::ContinueFrom(packs, {pack, level});
}

void ContinueOffer::OnEnable() {
    if (SceneObject* button = m_button.Get())
        button->SetActive(LevelToContinue().has_value());
}
