/*
 * Does the calendar and counting work of the streak on plain numbers, with nothing stored here:
 * AfterWin gives the value to keep, Standing the value to show, and both use DayBefore to tell
 * neighbouring days.
 */
#include "flow/DailyStreak.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace DailyStreak {

int DayBefore(int date) {
    using namespace std::chrono;
    // 20240301 splits into 2024, 3 and 1, and the step back through sys_days gives 20240229, leap
    // day included.
    const year_month_day day{year{date / 10000}, month{unsigned(date / 100 % 100)},
                             std::chrono::day{unsigned(date % 100)}};
    if (date <= 0 || !day.ok())
        return 0;
    const year_month_day before{sys_days{day} - days{1}};
    return static_cast<int>(before.year()) * 10000 +
           static_cast<int>(unsigned(before.month())) * 100 +
           static_cast<int>(unsigned(before.day()));
}

int AfterWin(int lastWon, int streak, int today) {
    streak = std::max(streak, 0);
    if (lastWon == today)
        return std::max(streak, 1);
    // DayBefore gives 0 for a bad date, so without the test for 0 a missing last win would match
    // it and count as yesterday.
    if (lastWon != 0 && lastWon == DayBefore(today))
        return streak == std::numeric_limits<int>::max() ? streak : streak + 1;
    return 1;
}

int Standing(int lastWon, int streak, int today) {
    if (lastWon == 0 || (lastWon != today && lastWon != DayBefore(today)))
        return 0;
    return std::max(streak, 0);
}

} // namespace DailyStreak
