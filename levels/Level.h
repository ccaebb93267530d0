#pragma once
// One level: the board's element and rotation rows and the move count of its file, plus the
// keys of its stored progress (unlock flag, best score, best stars).
//
// A Level is made once by the loader and lives for the whole run inside its Pack; the level
// controller, the pipe board and the level selection hold references to it. It is move-only
// so that no copy can slip in and drift from the record the rest of the game points at; a
// Pack keeps its levels in a std::vector that is filled once and never grows afterwards, so
// moving the Pack (or the list of packs reallocating) hands the same Level objects along.
#include <string>
#include <string_view>
#include <vector>

class Level {
public:
    static constexpr std::string_view SAVE_KEY = "K@@Z<XXxAACVV.AA";
    static constexpr std::string_view SCORE_KEY = "ZaZAASCRA";
    static constexpr std::string_view STARS_KEY = "ss1ZSvCRA";
    // The most moves a level file may give, either way: the loader refuses a count beyond it,
    // so a budget, a score and the totals of many wins stay far inside the int range.
    static constexpr int MAX_MOVES = 10000;

    // floor(multiplier * moves) in single precision, truncated towards zero; a product
    // beyond the int range (an editor's huge multiplier) saturates, and NaN gives 0.
    static int MoveBudget(int moves, float multiplier);

    Level() = default;
    Level(Level&&) noexcept = default;
    Level& operator=(Level&&) noexcept = default;
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    int id = 0;
    int packID = 0;
    std::vector<std::string> elements;
    std::vector<std::string> rotations;
    int moves = 0;
    // The file was refused (a link out of the content, unreadable, too large): the level
    // keeps its place and id, so the ones after it keep theirs, but it is shut for good.
    bool unavailable = false;

    // Progress; every call reads or writes the preference store.
    std::string SaveKey() const;
    std::string ScoreSaveKey() const;
    std::string StarsSaveKey() const;
    int MaxScore() const;
    int MaxStars() const;
    // The first level of a pack is always open; an unavailable one never.
    bool Locked() const;
    // The unlock flag as stored. For the first level of a pack it is set when the last level
    // of the pack before is won: the pack before is finished.
    bool UnlockStored() const;
    void SetLocked(bool locked) const;
    // Keep the best: a lower or equal value writes nothing.
    void SaveMaxScore(int score) const;
    void SaveMaxStars(int count) const;
};
