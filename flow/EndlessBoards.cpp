/*
 * Makes endless boards from seeds, switches the gameplay labels between endless and pack play, and
 * keeps the results of each kind. Make chooses the seed and stores the board; Enter then shows
 * that board's kind and seed, and RecordWin files a win under them, so both rely on an earlier
 * successful Make. Leave puts the pack labels back. The daily kind takes its seed from the date,
 * and that same number dates its best score and its streak.
 */
#include "flow/EndlessBoards.h"

#include "flow/DailyStreak.h"
#include "levels/SaveManager.h"
#include "localization/LanguageManager.h"
#include "platform/core/Log.h"
#include "platform/core/Maths.h"

#include <chrono>
#include <limits>

using namespace platform;

namespace {

// The key is stored in the caption as well as shown, so a later UpdateText still uses the new
// wording.
void ShowCaptions(const std::vector<Ref<Localization::TranslatedText>>& captions, const char* key) {
    for (const auto& ref : captions)
        if (Localization::TranslatedText* caption = ref.Get()) {
            caption->key = key;
            caption->UpdateText();
        }
}

// Indexed by the value of Kind, so the order must match the enum. The words are also part of the
// stored keys: changing one would leave the earlier bests and wins unread.
const char* const KIND_NAMES[EndlessBoards::KINDS] = {"easy", "medium", "hard", "daily"};

std::string KindName(EndlessBoards::Kind kind) {
    return KIND_NAMES[static_cast<int>(kind)];
}

} // namespace

std::string EndlessBoards::BestScoreKey(Kind kind) {
    return "endless_best_" + KindName(kind);
}

std::string EndlessBoards::WinsKey(Kind kind) {
    return "endless_wins_" + KindName(kind);
}

std::uint64_t EndlessBoards::DailySeed(std::chrono::system_clock::time_point now) {
    // The system clock counts in UTC, so flooring to whole days changes the date at UTC midnight
    // for every player. 5 March 2024 gives 2024 * 10000 + 3 * 100 + 5 = 20240305.
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(now)};
    return static_cast<std::uint64_t>(static_cast<int>(day.year())) * 10000 +
           static_cast<unsigned>(day.month()) * 100 + static_cast<unsigned>(day.day());
}

bool EndlessBoards::Make(Kind kind) {
    std::uint64_t seed;
    // The daily board passes over a seed set with SetNextSeed and leaves it waiting for the next
    // board of another kind.
    if (kind == Kind::Daily) {
        seed = DailySeed(std::chrono::system_clock::now());
    } else if (m_nextSeed) {
        seed = *m_nextSeed;
        // Used up even if the maker then fails, so a seed that gives no board is not tried again
        // on the next call.
        m_nextSeed.reset();
    } else {
        // Each board of a run is new, from the system's randomness rather than the game's own
        // generator, whose numbers a seeded run repeats. Short seeds are easy to read off the
        // board and type in again.
        seed = 1 + Random::SystemSeed() % 999999999;
    }
    // Easy, Medium and Hard have the same numbers as their tiers, but Daily is 3, which is no
    // tier, so it is mapped to its own.
    const int tier = kind == Kind::Daily ? DAILY_TIER : static_cast<int>(kind);
    // Calling an empty std::function would throw, so an unset maker is treated like one that gave
    // no board.
    std::optional<Level> board = m_makeBoard ? m_makeBoard(seed, tier) : std::nullopt;
    if (!board) {
        Log::Error("No " + KindName(kind) + " board could be made from seed " +
                   std::to_string(seed));
        return false;
    }
    // Board, kind and seed change together and only after success; a failed call leaves the
    // previous board whole and still playable.
    m_board = std::move(board);
    m_kind = kind;
    m_seed = seed;
    Log::Info("Endless board " + KindName(kind) + " seed " + std::to_string(seed));
    return true;
}

void EndlessBoards::ShowChoice(bool shown) {
    if (SceneObject* choice = m_choice.Get())
        choice->SetActive(shown);
}

void EndlessBoards::Enter() {
    m_playing = true;
    if (SceneObject* level = m_levelLabel.Get())
        level->SetActive(false);
    if (Text* label = m_seedLabel.Get()) {
        static const char* const KEYS[KINDS] = {"endless_easy", "endless_medium", "endless_hard",
                                                "endless_daily"};
        // KEYS follows the order of Kind. The text is put together once from the language shown
        // now, with the kind first and the seed last.
        label->text = Localization::LanguageManager::GetShown(KEYS[static_cast<int>(m_kind)]) +
                      " - " + Localization::LanguageManager::GetShown("endless_seed") + " " +
                      std::to_string(m_seed);
        label->Owner().SetActive(true);
    }
    ShowCaptions(m_totalCaptions, BEST_CAPTION_KEY);
}

void EndlessBoards::Leave() {
    m_playing = false;
    if (SceneObject* level = m_levelLabel.Get())
        level->SetActive(true);
    if (Text* label = m_seedLabel.Get())
        label->Owner().SetActive(false);
    ShowCaptions(m_totalCaptions, PACK_TOTAL_CAPTION_KEY);
}

// Uses the kind and seed of the board made last, not the clock, so a daily board begun before
// midnight and won after it still counts for its own date.
void EndlessBoards::RecordWin(int score) const {
    SaveManager::Transaction write;
    if (m_kind == Kind::Daily) {
        // The daily best is today's: a new date starts it again.
        const int today = static_cast<int>(m_seed);
        const std::string streak(DailyStreak::STREAK_KEY);
        // Must come before the new date is stored: AfterWin compares the old date with today, and
        // if today were already there, each win would look like a second one on the same day and
        // the streak would not grow.
        SaveManager::SaveInt(streak, DailyStreak::AfterWin(SaveManager::LoadInt(DAILY_DATE_KEY),
                                                           SaveManager::LoadInt(streak), today));
        // Resetting the best to 0 lets the comparison below accept the first score of the new
        // date, even one lower than the day before.
        if (SaveManager::LoadInt(DAILY_DATE_KEY) != today) {
            SaveManager::SaveInt(DAILY_DATE_KEY, today);
            SaveManager::SaveInt(BestScoreKey(m_kind), 0);
        }
    }
    if (SaveManager::LoadInt(BestScoreKey(m_kind)) < score)
        SaveManager::SaveInt(BestScoreKey(m_kind), score);
    // Stops at the largest int, as the totals do, instead of wrapping.
    const int wins = SaveManager::LoadInt(WinsKey(m_kind));
    SaveManager::SaveInt(WinsKey(m_kind), wins < std::numeric_limits<int>::max() ? wins + 1 : wins);
}

// For the daily kind this is the best of the last date won, which stays until a win on another
// date resets it.
int EndlessBoards::BestScore(Kind kind) const {
    return SaveManager::LoadInt(BestScoreKey(kind));
}

// Measured against the clock, unlike RecordWin, so a streak that has lapsed reads 0 here while the
// stored number stays as it was until the next daily win.
int EndlessBoards::StreakDays() const {
    const auto today = static_cast<int>(DailySeed(std::chrono::system_clock::now()));
    return DailyStreak::Standing(SaveManager::LoadInt(DAILY_DATE_KEY),
                                 SaveManager::LoadInt(std::string(DailyStreak::STREAK_KEY)), today);
}
