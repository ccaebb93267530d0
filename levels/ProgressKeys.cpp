/*
 * Keeps the table of progress keys and expands it into the key strings for a given pack list. Keys
 * goes through the rows and lets the scope decide how many strings a row gives: one, one for each
 * pack, or one for each level.
 */
#include "levels/ProgressKeys.h"

#include "levels/GameStats.h"

namespace ProgressKeys {

const std::vector<Row>& Rows() {
    // Built on the first call and kept, so the returned reference stays valid. TOTAL_SCORE_KEY
    // stands in two scopes without clashing, because the pack rows add a number to it.
    static const std::vector<Row> rows{
        {Scope::Level, {}, &Level::SaveKey},
        {Scope::Level, {}, &Level::ScoreSaveKey},
        {Scope::Level, {}, &Level::StarsSaveKey},
        {Scope::Pack, GameStats::LAST_LEVEL_PLAYED},
        {Scope::Pack, GameStats::TOTAL_SCORE_KEY},
        {Scope::Pack, GameStats::LEVEL_UNLOCKED_KEY},
        {Scope::Game, GameStats::LAST_PACK_PLAYED},
        {Scope::Game, GameStats::TOTAL_SCORE_KEY},
        {Scope::Game, GameStats::PACK_UNLOCKED_KEY},
        // The endless boards' (flow/EndlessBoards): bests, the daily best's date and streak, wins.
        {Scope::Game, "endless_best_easy"},
        {Scope::Game, "endless_best_medium"},
        {Scope::Game, "endless_best_hard"},
        {Scope::Game, "endless_best_daily"},
        {Scope::Game, "endless_daily_date"},
        {Scope::Game, "endless_daily_streak"},
        {Scope::Game, "endless_wins_easy"},
        {Scope::Game, "endless_wins_medium"},
        {Scope::Game, "endless_wins_hard"},
        {Scope::Game, "endless_wins_daily"},
    };
    return rows;
}

std::vector<std::string> Keys(const std::vector<Pack>& packs) {
    std::vector<std::string> keys;
    for (const Row& row : Rows()) {
        switch (row.scope) {
        case Scope::Game:
            keys.emplace_back(row.key);
            break;
        case Scope::Pack:
            // A missing pack is counted too, since the index is the id.
            for (std::size_t pack = 0; pack < packs.size(); ++pack)
                keys.push_back(std::string(row.key) + std::to_string(pack));
            break;
        case Scope::Level:
            // A Level row must set levelKey: its default is null and cannot be called through.
            for (const Pack& pack : packs)
                for (const Level& level : pack.levels)
                    keys.push_back((level.*row.levelKey)());
            break;
        }
    }
    return keys;
}

} // namespace ProgressKeys
