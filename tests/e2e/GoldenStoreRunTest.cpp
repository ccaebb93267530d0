// Today's game, played the way the golden store was made, writes the very rows that file
// holds: the same keys, kinds and shifted values. Reads create keys holding the encoding of 0
// as the screens look at levels, so a run may hold more of those; any row with a real value
// must be in the file.
#include "ScriptRun.h"
#include "support/StoreRows.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(GoldenStore, TodaysGameWritesTheGoldenRows) {
    const auto data = e2e::FreshFolder("golden");
    const auto run = e2e::Play("golden_store.txt", data);
    ASSERT_EQ(run.exitCode, 0) << run.log;

    const auto golden = store_rows::Read(std::filesystem::path(SAGUARO_TEST_FIXTURES) /
                                         "golden-store/preferences.sqlite3");
    const auto today = store_rows::Read(data / "preferences.sqlite3");
    ASSERT_FALSE(golden.empty());
    for (const std::string& row : golden)
        EXPECT_NE(std::find(today.begin(), today.end(), row), today.end()) << "missing: " << row;
    const std::string encodedZero = "|0|" + std::to_string(-734113);
    for (const std::string& row : today) {
        if (!row.ends_with(encodedZero)) {
            EXPECT_NE(std::find(golden.begin(), golden.end(), row), golden.end())
                << "not in the golden store: " << row;
        }
    }
}
