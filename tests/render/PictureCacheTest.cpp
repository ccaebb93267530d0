// The disk cache of rendered pictures on its own: what it reads back, what it refuses, and
// how it stays inside its size bound.
#include "platform/render/PictureCache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::render::PictureCache;

// The cache keeps a picture's pixel format as an opaque number; any two differ.
constexpr std::uint32_t Rgba = 1;
constexpr std::uint32_t Argb = 2;

class PictureCacheTest : public ::testing::Test {
protected:
    // The process id and test name keep tests running at once out of each other's folders, and a
    // slash in a parameterised test's name would otherwise start a subfolder. Leftovers are
    // cleared, but the folder is not created: the cache has to do that itself.
    PictureCacheTest() {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        folder = fs::temp_directory_path() /
                 ("saguaro-pictures-" + std::to_string(getpid()) + "-" + name);
        fs::remove_all(folder);
    }
    // Also removes a plain file, which is what one of the tests puts at this path.
    ~PictureCacheTest() override { fs::remove_all(folder); }

    // A 5 × 3 picture whose bytes all differ; rows padded to 24 bytes as a texture's may be.
    static std::vector<std::uint8_t> Picture(std::uint8_t seed) {
        // Three rows of 24 bytes make 72, fewer than the 256 values a byte can hold, so no two are
        // equal whatever the seed.
        std::vector<std::uint8_t> rows(24 * 3);
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i] = static_cast<std::uint8_t>(seed + i);
        return rows;
    }
    // The view points into the vector and owns nothing, so the vector must outlive it and keep its
    // size. The same view serves as the source of a write and the target of a read.
    static PictureCache::Pixels View(std::vector<std::uint8_t>& rows) {
        return {{5, 3}, Rgba, rows.data(), 24};
    }
    // The picture's 20 bytes of each row, without the padding.
    static std::vector<std::uint8_t> Visible(const std::vector<std::uint8_t>& rows) {
        // Five pixels of 4 bytes make 20; the last 4 bytes of each row are left out because the
        // tests ask nothing of the padding after a read.
        std::vector<std::uint8_t> out;
        for (int y = 0; y < 3; ++y)
            out.insert(out.end(), rows.begin() + y * 24, rows.begin() + y * 24 + 20);
        return out;
    }

    fs::path folder;
};

TEST_F(PictureCacheTest, ReadsBackWhatWasWrittenUnderItsKeyOnly) {
    PictureCache cache(folder);
    auto picture = Picture(1);
    EXPECT_FALSE(cache.Has(7));
    cache.Write(7, View(picture));
    EXPECT_TRUE(cache.Has(7));
    std::vector<std::uint8_t> read(24 * 3, 0);
    ASSERT_TRUE(cache.Read(7, View(read)));
    EXPECT_EQ(Visible(read), Visible(picture));
    EXPECT_FALSE(cache.Has(8));
    EXPECT_FALSE(cache.Read(8, View(read))) << "another key";
    // Another run finds it too.
    PictureCache later(folder);
    // Cleared so that the pixels of the first read cannot pass for those of the second.
    std::fill(read.begin(), read.end(), 0);
    EXPECT_TRUE(later.Read(7, View(read)));
    EXPECT_EQ(Visible(read), Visible(picture));
}

TEST_F(PictureCacheTest, AFileOfAnotherSizeOrFormatThanItsKeyPromisesIsNotUsed) {
    PictureCache cache(folder);
    auto picture = Picture(2);
    auto read = picture;
    cache.Write(7, View(picture));
    EXPECT_FALSE(cache.Read(7, {{4, 3}, Rgba, read.data(), 24}));
    // Written afresh because a refused read may remove the file, and the format check would then
    // pass merely because nothing was there.
    cache.Write(7, View(picture));
    EXPECT_FALSE(cache.Read(7, {{5, 3}, Argb, read.data(), 24}));
}

TEST_F(PictureCacheTest, ADamagedFileReadsAsMissingIsRemovedAndCanBeWrittenAgain) {
    struct Damage {
        const char* what;
        std::function<void(const fs::path&)> apply;
    };
    // Builds a damage that changes one byte. An offset of 0 or more counts from the start and a
    // negative one from the end: in a file of 100 bytes, -3 is byte 97.
    const auto flipByte = [](std::streamoff at) {
        return [at](const fs::path& file) {
            std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
            f.seekg(at >= 0 ? at : static_cast<std::streamoff>(fs::file_size(file)) + at);
            // Flipping one bit changes the byte whatever its value was, and peek leaves the read
            // position on it.
            const char c = static_cast<char>(f.peek() ^ 0x40);
            // A file stream needs a seek between reading and writing; this one stays on the same
            // byte, so the put replaces it.
            f.seekp(f.tellg());
            f.put(c);
        };
    };
    const std::vector<Damage> damages{
        {"truncated", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) - 7); }},
        {"longer", [](const fs::path& f) { std::ofstream(f, std::ios::app) << "x"; }},
        {"empty", [](const fs::path& f) { fs::resize_file(f, 0); }},
        {"a pixel changed", flipByte(-3)},
        {"not our header", flipByte(0)},
        {"the size in the header changed", flipByte(16)},
    };
    // Each damage gets a fresh cache object and a newly written file, so no case depends on how
    // the one before it ended.
    for (const Damage& d : damages) {
        PictureCache cache(folder);
        auto picture = Picture(9);
        cache.Write(42, View(picture));
        const fs::path file = cache.FileFor(42);
        ASSERT_TRUE(fs::exists(file));
        d.apply(file);
        std::vector<std::uint8_t> read(24 * 3, 0);
        EXPECT_FALSE(cache.Read(42, View(read))) << d.what;
        EXPECT_FALSE(fs::exists(file)) << d.what << ": the damaged file stays";
        // The same cache object must take the key again after refusing it, so a failed read may
        // not mark the key as unusable.
        cache.Write(42, View(picture));
        EXPECT_TRUE(cache.Read(42, View(read))) << d.what << ": not replaced";
        EXPECT_EQ(Visible(read), Visible(picture)) << d.what;
    }
}

TEST_F(PictureCacheTest, StaysWithinItsBoundByDroppingTheLeastRecentlyUsed) {
    // Each file is its 40-byte header and 60 bytes of pixels: three fit in 300 bytes.
    PictureCache cache(folder, 300);
    auto picture = Picture(3);
    std::vector<std::uint8_t> read(24 * 3);
    for (std::uint64_t key = 1; key <= 3; ++key)
        cache.Write(key, View(picture));
    // Written two hours, an hour and half an hour ago; reading key 1 makes it the most recently
    // used, so key 2 is the one to go.
    fs::last_write_time(cache.FileFor(2),
                        fs::last_write_time(cache.FileFor(2)) - std::chrono::hours(1));
    // The ages are set by hand because three writes in a row could get times too close to tell
    // apart.
    fs::last_write_time(cache.FileFor(3),
                        fs::last_write_time(cache.FileFor(3)) - std::chrono::minutes(30));
    fs::last_write_time(cache.FileFor(1),
                        fs::last_write_time(cache.FileFor(1)) - std::chrono::hours(2));
    // Without this read key 1, at two hours, would be the oldest and be dropped. The read has to
    // renew its place in the order, which leaves key 2, at one hour, as the oldest.
    ASSERT_TRUE(cache.Read(1, View(read)));
    // A fourth file brings the total to 400 bytes; dropping a single one gives exactly 300, which
    // the bound still allows.
    cache.Write(4, View(picture));
    EXPECT_TRUE(fs::exists(cache.FileFor(1)));
    EXPECT_FALSE(fs::exists(cache.FileFor(2)));
    EXPECT_TRUE(fs::exists(cache.FileFor(3)));
    EXPECT_TRUE(fs::exists(cache.FileFor(4)));
    // Adds up whatever lies in the folder, so a stray file left by a write would count against the
    // bound too.
    std::uintmax_t total = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        total += entry.file_size();
    EXPECT_LE(total, 300u);
}

TEST_F(PictureCacheTest, AFolderThatCannotBeWrittenOnlyCostsTheCache) {
    fs::create_directories(folder.parent_path());
    // A plain file in the place of the parent folder stops the cache's folder from being created
    // even for a user whom permissions would not hold back.
    std::ofstream(folder) << "a file where the folder should be";
    PictureCache cache(folder / "pictures");
    auto picture = Picture(5);
    cache.Write(1, View(picture)); // logged, not thrown
    EXPECT_FALSE(cache.Read(1, View(picture)));
}

TEST_F(PictureCacheTest, ShippedRenderingsAreReadWhenTheFolderHasNoneAndNeverChanged) {
    // The shipped folder is made as the build makes it: by a cache of its own.
    const fs::path shippedFolder = folder / "shipped";
    auto shippedPicture = Picture(4);
    // Each call uses a temporary cache, so what the later cache finds under these keys can come
    // from the files alone.
    PictureCache(shippedFolder).Write(7, View(shippedPicture));
    PictureCache(shippedFolder).Write(8, View(shippedPicture));
    const fs::path damaged = PictureCache(shippedFolder).FileFor(8);
    // One byte short is enough to make the rendering of key 8 unusable, while key 7 stays whole
    // beside it.
    fs::resize_file(damaged, fs::file_size(damaged) - 1);

    PictureCache cache(folder / "own");
    cache.ReadAlsoFrom(shippedFolder);
    EXPECT_TRUE(cache.Has(7)) << "in the shipped folder";
    std::vector<std::uint8_t> read(24 * 3, 0);
    ASSERT_TRUE(cache.Read(7, View(read))) << "a fresh folder reads the shipped one";
    EXPECT_EQ(Visible(read), Visible(shippedPicture));
    EXPECT_FALSE(cache.Read(8, View(read))) << "a damaged shipped rendering is drawn instead";
    // In a cache's own folder a damaged file is removed when it is read; here it must survive the
    // refused read.
    EXPECT_TRUE(fs::exists(damaged)) << "the shipped folder is only read";

    auto ownPicture = Picture(6);
    // Key 7 now exists in both folders with different pixels, seed 6 here and seed 4 in the
    // shipped one, so the next read shows which folder is asked first.
    cache.Write(7, View(ownPicture));
    ASSERT_TRUE(cache.Read(7, View(read)));
    EXPECT_EQ(Visible(read), Visible(ownPicture)) << "the folder's own rendering comes first";
    // Opens the shipped folder directly, past the cache's own copy, to see that its file still
    // holds the pixels of seed 4.
    ASSERT_TRUE(PictureCache(shippedFolder).Read(7, View(read)));
    EXPECT_EQ(Visible(read), Visible(shippedPicture)) << "a write changed the shipped folder";
}

} // namespace
