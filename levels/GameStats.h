#pragma once
// Progress that belongs to no single level: the last played pack and level, score totals and
// the last-unlocked values. No state here; every call reads or writes the preference store.
#include <string_view>

class GameStats {
public:
    GameStats() = delete;

    static constexpr std::string_view PACK_UNLOCKED_KEY = "6222zxcaFFFZXC@@#$!@AD";
    static constexpr std::string_view LEVEL_UNLOCKED_KEY = "65zzxcaFFFZXC@@#$!@AD";
    static constexpr std::string_view LAST_PACK_PLAYED = "89asczzzzzzzxX";
    static constexpr std::string_view LAST_LEVEL_PLAYED = "sf6fx85SSSXX";
    static constexpr std::string_view TOTAL_SCORE_KEY = "46c46cz65aaa211412zxc";

    static int LastPackPlayed();
    static void SetLastPackPlayed(int packID);

    static int GetLastLevelPlayed(int packID);
    static void SetLastLevelPlayed(int packID, int value);

    static int GetTotalScore(int packID);
    // The pack total becomes score, and the overall total grows by that whole new total.
    static void SetTotalScore(int packID, int score);
    // Adds to the pack total; both totals stop at the int range instead of wrapping.
    static void AddTotalScore(int packID, int score);

    static int TotalScore();
    static void SetTotalScore(int value);

    static int GetLastLevelUnlocked(int pack);
    static void SetLastLevelUnlocked(int pack, int value);

    static int LastPackUnlocked();
    static void SetLastPackUnlocked(int pack);
};
