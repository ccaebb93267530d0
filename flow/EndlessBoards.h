#pragma once
// Endless play: a fresh board of easy, medium or hard effort made at run time from a seed, and
// the daily board, the same for everyone on a date. The seed shows on the board, so a board can
// be played again (`--seed` on the command line, `seed` in scripts). Results go to their own
// stored bests per kind of board and never touch the packs' progress.
#include "levels/Level.h"
#include "localization/TranslatedText.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class EndlessBoards : public platform::Component {
public:
    enum class Kind : int { Easy = 0, Medium = 1, Hard = 2, Daily = 3 };
    static constexpr int KINDS = 4;
    // The daily board is made at medium effort.
    static constexpr int DAILY_TIER = 1;

    // The board maker, set in the scene: a level record from a seed at an effort tier (0 easy,
    // 1 medium, 2 hard); none when it could not make one.
    std::function<std::optional<Level>(std::uint64_t seed, int tier)> m_makeBoard;
    // Set in the scene: the board's seed line, and the pack level's number it stands in for.
    platform::Ref<platform::Text> m_seedLabel;
    platform::Ref<platform::SceneObject> m_levelLabel;
    // Set in the scene: the panel of the main menu that offers the four kinds of board.
    platform::Ref<platform::SceneObject> m_choice;
    // Set in the scene: the result screens' caption of the total, which reads "Best" for a
    // board of this kind's best rather than the pack's total.
    std::vector<platform::Ref<Localization::TranslatedText>> m_totalCaptions;
    static constexpr const char* BEST_CAPTION_KEY = "endless_best";
    static constexpr const char* PACK_TOTAL_CAPTION_KEY = "pack_total";

    // Stored bests: score and wins per kind; the daily best belongs to the date beside it.
    static std::string BestScoreKey(Kind kind);
    static std::string WinsKey(Kind kind);
    static constexpr const char* DAILY_DATE_KEY = "endless_daily_date";

    // The next board asked for uses this seed (then seeds are drawn again).
    void SetNextSeed(std::uint64_t seed) { m_nextSeed = seed; }
    // The daily board's seed: the UTC date as yyyymmdd.
    static std::uint64_t DailySeed(std::chrono::system_clock::time_point now);

    void ShowChoice(bool shown);
    bool ChoiceShown() const { return m_choice && m_choice->ActiveSelf(); }

    // Makes the board; false (with an error in the log) when the maker gives none.
    bool Make(Kind kind);
    const Level* Board() const { return m_board ? &*m_board : nullptr; }
    Kind CurrentKind() const { return m_kind; }
    std::uint64_t Seed() const { return m_seed; }
    bool Playing() const { return m_playing; }

    // The gameplay shows this board: the seed line instead of the level number.
    void Enter();
    // A pack level takes over the board.
    void Leave();
    // Keeps the best score of this kind and counts the win; a daily win also the streak.
    void RecordWin(int score) const;
    int BestScore(Kind kind) const;
    // Days in a row up to today or yesterday that the daily board was won.
    int StreakDays() const;

private:
    std::optional<Level> m_board;
    Kind m_kind = Kind::Easy;
    std::uint64_t m_seed = 0;
    std::optional<std::uint64_t> m_nextSeed;
    bool m_playing = false;
};
