#pragma once
// The daily streak: how many days in a row the daily board was won. Dates are yyyymmdd, as the
// daily board's seed; the streak is kept with the date of the last daily win.
#include <string_view>

namespace DailyStreak {

inline constexpr std::string_view STREAK_KEY = "endless_daily_streak";

// The date before `date`; 0 for a number that is no date.
int DayBefore(int date);
// The streak after a daily win on `today`, when the last one was on `lastWon` with `streak`:
// one more after a win the day before, the same after another win the same day, else 1. It
// stops at the int range instead of wrapping.
int AfterWin(int lastWon, int streak, int today);
// The streak as it stands on `today`: the stored one while its last win was today or the day
// before, else 0 (a day went by without a win).
int Standing(int lastWon, int streak, int today);

} // namespace DailyStreak
