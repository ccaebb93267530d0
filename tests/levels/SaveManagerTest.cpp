#include "SaveManagerTestFixture.h"
#include "support/FaultyDisk.h"

#include "levels/SaveManager.h"
#include "platform/core/Log.h"

#include <sqlite3.h>

#include <limits>
#include <sstream>

using namespace persistence_test;

namespace {

using SaveManagerTest = EngineFixture;
using DateTime = SaveManager::DateTime;

TEST_F(SaveManagerTest, EveryIntSurvivesTheShiftedRoundTrip) {
    // The ends of the int range are included because shifting one of them by the offset leaves
    // that range, and the number must still come back. Taking INT_OFFSET from the last value gives
    // one less than the smallest int, just past the edge.
    const int values[] = {0,
                          1,
                          -1,
                          SaveManager::INT_OFFSET,
                          -SaveManager::INT_OFFSET,
                          std::numeric_limits<int>::max(),
                          std::numeric_limits<int>::min(),
                          std::numeric_limits<int>::min() + SaveManager::INT_OFFSET - 1};
    for (const int v : values) {
        SaveManager::SaveInt("k", v);
        EXPECT_EQ(SaveManager::LoadInt("k"), v) << v;
    }
    // The store never holds the game's own number.
    SaveManager::SaveInt("k", 0);
    EXPECT_NE(Store().GetInt("k"), 0);
}

TEST_F(SaveManagerTest, MissingNumbersReadAsZeroAndExistAfterwardsButStringsAreNotCreated) {
    // Loading a missing number has a side effect: it stores an entry for it. Code that later asks
    // HasKey can therefore not tell a value that was saved from one that was only read.
    EXPECT_EQ(SaveManager::LoadInt("i"), 0);
    EXPECT_TRUE(Store().HasKey("i"));
    EXPECT_EQ(SaveManager::LoadFloat("f"), 0.f);
    EXPECT_TRUE(Store().HasKey("f"));
    EXPECT_EQ(SaveManager::LoadString("s"), "");
    EXPECT_FALSE(Store().HasKey("s"));

    // The created entries hold the encoding of 0, so a fresh read still gives 0.
    EXPECT_EQ(SaveManager::LoadInt("i"), 0);
    EXPECT_EQ(SaveManager::LoadFloat("f"), 0.f);
}

// No value is saved first, so the first call counts from 0. The ints run 0, 5, 10, -5.
TEST_F(SaveManagerTest, ModifyAddsToTheStoredValueStartingFromZero) {
    SaveManager::ModifyInt("m", 5);
    EXPECT_EQ(SaveManager::LoadInt("m"), 5);
    SaveManager::ModifyInt("m", 5);
    EXPECT_EQ(SaveManager::LoadInt("m"), 10);
    SaveManager::ModifyInt("m", -15);
    EXPECT_EQ(SaveManager::LoadInt("m"), -5);

    SaveManager::ModifyFloat("mf", 0.5f);
    SaveManager::ModifyFloat("mf", 1.25f);
    // Each step loads, adds and stores again, so rounding can occur each time; hence a tolerance
    // rather than equality.
    EXPECT_NEAR(SaveManager::LoadFloat("mf"), 1.75f, 1e-5f);
}

// The shift costs a float some of its low bits, so values come back close but not always equal.
// The test accepts an error of up to 0.001.
TEST_F(SaveManagerTest, FloatsComeBackUpToTheRoundingOfTheShift) {
    for (const float v : {0.5f, -3.25f, 0.3f, 1234.567f}) {
        SaveManager::SaveFloat("f", v);
        EXPECT_NEAR(SaveManager::LoadFloat("f"), v, 1e-3f) << v;
    }
    SaveManager::SaveString("s", "plain text");
    EXPECT_EQ(SaveManager::LoadString("s"), "plain text");
    // Strings are stored unshifted, so the store holds the same text.
    EXPECT_EQ(Store().GetString("s"), "plain text");
}

TEST_F(SaveManagerTest, RemoveAndResetAll) {
    SaveManager::SaveInt("a", 1);
    SaveManager::SaveInt("b", 2);
    // ResetAll empties the whole store and not just the entries made through SaveManager, while
    // Remove touches a single key.
    Store().SetInt("setting_audio_off", 1); // someone else's key goes too
    SaveManager::Remove("a");
    EXPECT_FALSE(Store().HasKey("a"));
    EXPECT_EQ(SaveManager::LoadInt("b"), 2);
    SaveManager::ResetAll();
    EXPECT_FALSE(Store().HasKey("b"));
    EXPECT_FALSE(Store().HasKey("setting_audio_off"));
}

// A row that is not what the game writes under its key (another kind, a NULL, a value of
// the wrong SQLite type, an int past 32 bits) reads as missing: 0, and the next save replaces
// it. Read as a shifted 0 it would open a locked level or keep a best score for ever.
TEST_F(SaveManagerTest, AStoredValueOfAnotherKindReadsAsMissing) {
    const struct {
        const char* what;
        const char* kindAndValue; // the SQL of the row's kind and value columns
    } cases[] = {
        {"text", "2, 'hello'"},
        {"real", "1, 3.5"},
        {"NULL", "0, NULL"},
        {"int kind, text value", "0, '5'"},
        {"int kind, real value", "0, 2.5"},
        {"int past 32 bits", "0, 9000000000"},
        {"unknown kind", "7, 5"},
    };
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open((data / "preferences.sqlite3").c_str(), &raw), SQLITE_OK);
    for (const auto& c : cases) {
        for (const char* key : {"int", "float", "total"}) {
            const std::string sql = "INSERT OR REPLACE INTO preferences VALUES ('" +
                                    std::string(key) + "', " + c.kindAndValue + ")";
            ASSERT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        }
        EXPECT_EQ(SaveManager::LoadInt("int"), 0) << c.what;
        if (std::string(c.what) != "real") { // a real is a float's kind
            EXPECT_EQ(SaveManager::LoadFloat("float"), 0.f) << c.what;
        }
        SaveManager::ModifyInt("total", 120);
        EXPECT_EQ(SaveManager::LoadInt("total"), 120) << c.what;
    }
    sqlite3_close(raw);
}

TEST_F(SaveManagerTest, DatesAreStoredAsSixIntsWithoutFractions) {
    // Never saved: the minimum date, and the year entry now exists.
    EXPECT_EQ(SaveManager::LoadDate("start"), DateTime::Min());
    EXPECT_EQ(DateTime::Min(), (DateTime{1, 1, 1, 0, 0, 0}));
    EXPECT_TRUE(Store().HasKey(SaveManager::yearKey + "start"));

    using namespace std::chrono;
    // The 750 ms show that fractions are cut off and not rounded: 58.75 seconds is stored as 58.
    // February 29 is valid here because 2024 is a leap year; the same day in 2023 is refused
    // further down.
    const auto when = sys_days{2024y / February / 29} + 23h + 59min + 58s + 750ms;
    SaveManager::SaveDate("start", DateTime::FromTimePoint(when));
    EXPECT_EQ(SaveManager::LoadDate("start"), (DateTime{2024, 2, 29, 23, 59, 58}));
    // Each part is an int entry of its own, under the key of that part followed by the date's
    // name, and can be read with LoadInt.
    EXPECT_EQ(SaveManager::LoadInt(SaveManager::monthKey + "start"), 2);
    EXPECT_EQ(SaveManager::LoadInt(SaveManager::secondKey + "start"), 58);

    // A year without its month is no date.
    SaveManager::Remove(SaveManager::monthKey + "start");
    EXPECT_THROW(SaveManager::LoadDate("start"), std::runtime_error);

    // An impossible date is refused and writes nothing.
    EXPECT_THROW(SaveManager::SaveDate("bad", DateTime{2023, 2, 29, 0, 0, 0}),
                 std::invalid_argument);
    EXPECT_FALSE(Store().HasKey(SaveManager::yearKey + "bad"));
}

// Gives each byte a value that tells its place: channel c of pixel i holds 4i + c, so pixel 2
// holds 8 to 11. The values are unique up to 64 pixels; beyond that they wrap at 256.
platform::Texture Pixels(int width, int height) {
    platform::Texture t;
    t.width = width;
    t.height = height;
    for (int i = 0; i < width * height; ++i) {
        for (int c = 0; c < 4; ++c)
            t.rgba.push_back(static_cast<std::uint8_t>(i * 4 + c));
    }
    return t;
}

TEST_F(SaveManagerTest, TexturesSaveIntoSubfoldersAndLoadBack) {
    const platform::Texture texture = Pixels(3, 2);
    // The folder shots does not exist yet; saving creates it.
    EXPECT_TRUE(SaveManager::SaveTextureToFile(texture, "shots/first.png"));
    EXPECT_TRUE(fs::is_regular_file(data / "shots/first.png"));
    EXPECT_TRUE(SaveManager::FileExists("shots/first.png"));

    const auto loaded = SaveManager::LoadTexture2D("shots/first.png", 1, 1);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width, 3); // the picture's own size, not the one asked for
    EXPECT_EQ(loaded->rgba, texture.rgba);

    const auto sprite = SaveManager::LoadSprite("shots/first.png", 1, 1);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->width, 3.f);
    EXPECT_EQ(sprite->height, 2.f);
    EXPECT_EQ(sprite->pivot, platform::Vector2(0.f, 0.f));

    SaveManager::RemoveFile("shots/first.png");
    EXPECT_FALSE(SaveManager::FileExists("shots/first.png"));
    SaveManager::RemoveFile("shots/first.png"); // already gone: nothing happens
}

TEST_F(SaveManagerTest, AFileThatCannotBeOpenedIsLoggedAndGivesNothing) {
    platform::LogCapture log;
    EXPECT_EQ(SaveManager::LoadTexture2D("missing.png", 4, 4), std::nullopt);
    EXPECT_EQ(SaveManager::LoadSprite("missing.png", 4, 4), nullptr);
    // One line for each of the two calls, with the full path in it. The texture call answers
    // nullopt and the sprite call nullptr; neither throws.
    EXPECT_EQ(log.Count("error: Couldn't open file " + data.string() + "/missing.png"), 2u);
}

TEST_F(SaveManagerTest, FileNamesThatLeaveTheDataFolderAreRefusedAndWriteNothing) {
    // root is the parent of the data folder, so "../escaped.png" would land exactly here.
    const fs::path outside = root / "escaped.png";
    // A step up, a step up hidden behind a subfolder, an absolute path and an empty name. All four
    // functions must refuse each of them.
    const std::string names[] = {"../escaped.png", "a/../../escaped.png", outside.string(), ""};
    for (const auto& name : names) {
        EXPECT_THROW(SaveManager::SaveTextureToFile(Pixels(1, 1), name), std::invalid_argument)
            << name;
        EXPECT_THROW(SaveManager::LoadTexture2D(name, 1, 1), std::invalid_argument) << name;
        EXPECT_THROW(SaveManager::FileExists(name), std::invalid_argument) << name;
        EXPECT_THROW(SaveManager::RemoveFile(name), std::invalid_argument) << name;
    }
    EXPECT_FALSE(fs::exists(outside));
    // A refused name may not leave folders behind either: creating the parents of
    // "a/../../escaped.png" before the check would have made this one.
    EXPECT_FALSE(fs::exists(data / "a"));

    // Now there is a file to lose, so a removal that went through would show.
    WriteFile(outside, "keep me");
    EXPECT_THROW(SaveManager::RemoveFile("../escaped.png"), std::invalid_argument);
    EXPECT_EQ(ReadFile(outside), "keep me");

    // A link inside the data folder does not open a way out of it.
    fs::create_directories(root / "elsewhere");
    fs::create_symlink(root / "elsewhere", data / "linked");
    fs::create_symlink(outside, data / "linked.png");
    // One name passes through a linked folder to a file that does not exist yet, the other is
    // itself a link to an existing file. Both need the links resolved, since neither name contains
    // "..".
    for (const std::string name : {"linked/new.png", "linked.png"}) {
        EXPECT_THROW(SaveManager::SaveTextureToFile(Pixels(1, 1), name), std::invalid_argument)
            << name;
        EXPECT_THROW(SaveManager::RemoveFile(name), std::invalid_argument) << name;
        EXPECT_THROW(SaveManager::LoadTexture2D(name, 1, 1), std::invalid_argument) << name;
    }
    // Nothing was written through the folder link, and the linked file below is unchanged.
    EXPECT_TRUE(fs::is_empty(root / "elsewhere"));
    EXPECT_EQ(ReadFile(outside), "keep me");
}

TEST_F(SaveManagerTest, SpriteToTextureCopiesTheSpriteRectangleCountedFromTheBottom) {
    // 3 x 3 picture; pixel i holds bytes 4i..4i+3, rows from the top.
    ASSERT_TRUE(SaveManager::SaveTextureToFile(Pixels(3, 3), "atlas.png"));
    auto sprite = std::make_shared<platform::SpriteAsset>();
    sprite->file = (data / "atlas.png").string();
    sprite->rectX = 1.9f; // truncated to 1
    sprite->rectY = 0;
    sprite->rectWidth = 2;
    sprite->rectHeight = 2.5f; // truncated to 2

    const platform::Texture cut = SaveManager::SpriteToTexture2D(sprite);
    ASSERT_EQ(cut.width, 2);
    ASSERT_EQ(cut.height, 2);
    // The bottom two rows of the picture (pixel rows 1 and 2), columns 1 and 2.
    const std::vector<int> pixels{cut.rgba[0] / 4, cut.rgba[4] / 4, cut.rgba[8] / 4,
                                  cut.rgba[12] / 4};
    // Row 1 gives pixels 3+1 and 3+2, row 2 gives 6+1 and 6+2. The first byte of pixel i is 4i, so
    // dividing by 4 gives back its number.
    EXPECT_EQ(pixels, (std::vector<int>{4, 5, 7, 8}));

    EXPECT_TRUE(SaveManager::SaveSpriteToFile(sprite, "cut.png"));
    // The saved file holds only the cut-out, not the whole picture the sprite refers to.
    EXPECT_EQ(SaveManager::LoadTexture2D("cut.png", 0, 0)->rgba, cut.rgba);

    // Two rows starting at 2 would end at 4, but the picture has only 3. The rectangle is refused,
    // not clipped.
    sprite->rectY = 2; // runs off the top
    EXPECT_THROW(SaveManager::SpriteToTexture2D(sprite), std::out_of_range);
}

// 5000 is not a multiple of 16 or of any larger power of two, so reading with a buffer of such a
// size ends in a partly filled chunk. Missing or surplus bytes at the end would show in the
// comparison.
TEST_F(SaveManagerTest, ReadFullyCollectsEveryChunk) {
    std::string bytes(5000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    std::istringstream in(bytes);
    const auto read = SaveManager::ReadFully(in);
    EXPECT_EQ(std::string(read.begin(), read.end()), bytes);
}

// A store that cannot be written still shows the level grid: reading a missing key writes
// its 0, and that write failing must not stop the read.
TEST_F(SaveManagerTest, AReadOnlyStoreStillReadsMissingNumbersAsZero) {
    // Written while the disk still accepts writes, so that there is a stored value to find later.
    SaveManager::SaveInt("best", 120);
    // Lets go of the first store before the disk is replaced; the next one opens the same database
    // file with writes refused.
    engine.GetFacilities().SetPreferences(nullptr);
    faulty_disk::Installed disk;
    faulty_disk::readOnly = true;
    engine.GetFacilities().SetPreferences(
        std::make_unique<platform::PreferenceStore>(data / "preferences.sqlite3"));
    EXPECT_EQ(SaveManager::LoadInt("best"), 120);
    EXPECT_EQ(SaveManager::LoadInt("never written"), 0);
    EXPECT_EQ(SaveManager::LoadFloat("never written either"), 0.f);
    // The change cannot reach the disk, yet the next load must see 120 + 5.
    SaveManager::ModifyInt("best", 5);
    EXPECT_EQ(SaveManager::LoadInt("best"), 125); // for this run
    // The local disk goes out of scope before the fixture destroys the engine, so the store that
    // uses it is dropped here first.
    engine.GetFacilities().SetPreferences(nullptr);
}

} // namespace
