// The daily streak's calendar: the day before across months, years and leap days, and how a
// win moves the streak or a missed day breaks it.
#include "flow/DailyStreak.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(DailyStreak, TheDayBeforeCrossesMonthsYearsAndLeapDays) {
    const struct {
        int date, before;
    } cases[] = {
        {20270102, 20270101},
        {20270101, 20261231},
        {20280301, 20280229},
        {20270301, 20270228},
        {20261201, 20261130},
        {20270230, 0}, // no such date
        {0, 0},
        {-5, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DailyStreak::DayBefore(c.date), c.before) << c.date;
}

TEST(DailyStreak, AWinAddsADayAfterYesterdayStaysTheSameDayAndElseStartsAgain) {
    constexpr int MAX = std::numeric_limits<int>::max();
    const struct {
        const char* what;
        int lastWon, streak, today, after, standing;
    } cases[] = {
        {"the first win ever", 0, 0, 20270101, 1, 0},
        {"won yesterday", 20261231, 4, 20270101, 5, 4},
        {"won again the same day", 20270101, 5, 20270101, 5, 5},
        {"a day missed", 20261230, 9, 20270101, 1, 0},
        {"a date from a clock set back", 20270105, 3, 20270101, 1, 0},
        {"a stored count below zero", 20261231, -7, 20270101, 1, 0},
        {"the longest streak there is", 20261231, MAX, 20270101, MAX, MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DailyStreak::AfterWin(c.lastWon, c.streak, c.today), c.after);
        EXPECT_EQ(DailyStreak::Standing(c.lastWon, c.streak, c.today), c.standing);
    }
}

} // namespace
