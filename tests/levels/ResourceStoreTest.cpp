/*
 * Checks how content paths without an extension are turned into text, folder listings and picture
 * sizes, using small files written into a temporary folder. Two helpers build just enough of a PNG
 * or JPEG for its size to be read, so no real images are needed. Each test writes its files under
 * the fixture's root and then asks the store, bound to that root, for them. The later tests cover
 * what is refused: missing pictures under the strict default, paths containing "..", absolute
 * paths, and links that lead outside the root.
 */
#include "SaveManagerTestFixture.h"

#include "platform/core/Log.h"

using namespace persistence_test;
using platform::ResourceStore;

namespace {

// Builds signature, IHDR length and type (16 bytes), the two sizes, then depth, colour type and
// three zero method bytes. There is no checksum or pixel data, so only a reader that stops at the
// header can use it. The sizes are big-endian: 300 is written as 00 00 01 2C. Lengths are passed
// to std::string explicitly because the literals contain zero bytes, which would otherwise end
// them early.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    std::string b("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16);
    for (std::uint32_t v : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8)
            b.push_back(static_cast<char>((v >> shift) & 0xFF));
    }
    return b + std::string("\x08\x06\0\0\0", 5);
}

std::string JpegHeader(int width, int height) {
    // SOI, an APP0 segment to skip, a DHT marker that is no frame header, then the baseline
    // frame header with the size.
    std::string b("\xFF\xD8", 2);
    // A segment's length field counts itself but not the two marker bytes: 0x0010 is 16, so 18
    // bytes are written. A wrong length here would send a reader that skips by it to the wrong
    // place.
    b += std::string("\xFF\xE0\x00\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 18);
    // FF C4 lies among the frame header markers C0 to CF, so a reader testing only that range
    // would take this segment for the frame and read a wrong size.
    b += std::string("\xFF\xC4\x00\x04\x00\x00", 6);
    b += std::string("\xFF\xC0\x00\x11\x08", 5);
    // JPEG stores the height before the width, the reverse of PNG. 640 by 480 becomes 01 E0 02 80.
    b.push_back(static_cast<char>(height >> 8));
    b.push_back(static_cast<char>(height & 0xFF));
    b.push_back(static_cast<char>(width >> 8));
    b.push_back(static_cast<char>(width & 0xFF));
    return b + std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
}

class ResourceStoreTest : public ::testing::Test {
protected:
    ResourceStoreTest() : root(MakeTempDir()), store(root) {}
    ~ResourceStoreTest() override {
        // The overload taking an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    // Must stay declared before store: members are initialised in declaration order, and store is
    // constructed from root.
    fs::path root;
    ResourceStore store;
};

TEST_F(ResourceStoreTest, LoadTextReadsTheTxtFileOfAPath) {
    WriteFile(root / "Languages/values_de.txt", "\xEF\xBB\xBFkey=Wert\n");
    WriteFile(root / "Languages/values_fr.json", "{}");
    EXPECT_EQ(store.LoadText("Languages/values_de"), "key=Wert\n"); // byte-order mark dropped
    // The file exists, but only as .json, so the result is the same as for a missing one.
    EXPECT_EQ(store.LoadText("Languages/values_fr"), std::nullopt);
    EXPECT_EQ(store.LoadText("Languages/missing"), std::nullopt);
}

TEST_F(ResourceStoreTest, LoadAllTextListsEveryFileDirectlyInTheFolderByName) {
    WriteFile(root / "Levels/P/2.txt", "two");
    WriteFile(root / "Levels/P/10.txt", "ten");
    WriteFile(root / "Levels/P/icon.png", PngHeader(4, 4));
    WriteFile(root / "Levels/P/blob", std::string("\0\x01\x02", 3));
    // A lone E9 byte is not valid UTF-8, so this file counts as no text despite its .txt
    // extension.
    WriteFile(root / "Levels/P/latin1.txt", "caf\xE9");
    WriteFile(root / "Levels/P/.gitkeep", "");
    WriteFile(root / "Levels/P/sub/5.txt", "nested, not listed");

    const auto assets = store.LoadAllText("Levels/P");
    struct Expected {
        std::string name;
        bool isText;
        std::string text;
    };
    // Names sort as strings, so "10" comes before "2". Files that are not text keep their entry
    // with empty text, while .gitkeep and the nested file are left out.
    const std::vector<Expected> expected{{"10", true, "ten"},
                                         {"2", true, "two"},
                                         {"blob", false, ""},
                                         {"icon", false, ""},
                                         {"latin1", false, ""}};
    ASSERT_EQ(assets.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(assets[i].name, expected[i].name) << i;
        EXPECT_EQ(assets[i].isText, expected[i].isText) << assets[i].name;
        EXPECT_EQ(assets[i].text, expected[i].text) << assets[i].name;
    }
    EXPECT_TRUE(store.LoadAllText("Levels/Missing").empty());
}

TEST_F(ResourceStoreTest, SpritesGetTheirNaturalSizeFromTheFileHeader) {
    struct Case {
        std::string file;
        std::string bytes;
        float width, height;
    };
    // In a.svg the tag inside the comment must not be taken for the root element. In b.svg a width
    // of 100% gives no size of its own, so the viewBox decides, and the 5 by 5 of the inner rect
    // is ignored. In c.svg units convert at 96 pixels an inch: 1in is 96, and 72pt, also one inch,
    // is 96.
    const std::vector<Case> cases{
        {"a.svg",
         R"(<?xml version="1.0"?><!-- <svgish> --><svg xmlns="http://www.w3.org/2000/svg" width="120" height='80px'></svg>)",
         120, 80},
        {"b.svg", R"(<svg viewBox="0,0 64 32" width="100%"><rect width="5" height="5"/></svg>)", 64,
         32},
        {"c.svg", R"(<svg width="1in" height="72pt"/>)", 96, 96},
        {"d.png", PngHeader(300, 2), 300, 2},
        {"e.jpg", JpegHeader(640, 480), 640, 480},
    };
    for (const auto& c : cases)
        WriteFile(root / "Sprites" / c.file, c.bytes);
    for (const auto& c : cases) {
        const std::string path = "Sprites/" + fs::path(c.file).stem().string();
        const auto sprite = store.LoadSprite(path);
        ASSERT_TRUE(sprite) << c.file;
        EXPECT_EQ(sprite->width, c.width) << c.file;
        EXPECT_EQ(sprite->height, c.height) << c.file;
        EXPECT_EQ(sprite->path, path);
        EXPECT_EQ(fs::path(sprite->file).filename(), c.file);
        EXPECT_EQ(store.LoadSprite(path), sprite) << "cached";
    }
}

// Strict by default, so a test or tool stops at broken content; the game asks for stand-ins,
// named once each however often they are asked for.
TEST_F(ResourceStoreTest, AMissingPictureFailsUnlessPlaceholdersAreAskedFor) {
    // Has neither a width and height nor a viewBox, so it fails although the file is there.
    WriteFile(root / "Sprites/nosize.svg", "<svg><rect/></svg>");
    const std::string missing[] = {"Sprites/none", "Sprites/nosize"};
    for (const auto& path : missing) {
        // Caught by hand because the message has to name the path in quotes, which EXPECT_THROW
        // cannot check.
        try {
            store.LoadSprite(path);
            ADD_FAILURE() << path << " loaded";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("\"" + path + "\""), std::string::npos)
                << error.what();
        }
    }

    store.SetMissingPictures(platform::MissingPicture::Placeholder);
    platform::LogCapture log;
    for (const auto& path : missing) {
        const auto sprite = store.LoadSprite(path);
        ASSERT_TRUE(sprite) << path;
        EXPECT_TRUE(sprite->placeholder);
        EXPECT_GT(sprite->width, 0);
        EXPECT_GT(sprite->height, 0);
        EXPECT_EQ(store.LoadSprite(path), sprite) << path;
    }
    // Four loads of two paths give two lines, since asking again for the same path logs nothing
    // more.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0], "error: The picture \"Sprites/none\" is missing from the content "
                              "folder; a placeholder stands in");
    EXPECT_TRUE(log.Lines()[1].starts_with("error: The picture \"Sprites/nosize\""));
    // A path out of the content is a fault of the code, not of the content: no stand-in.
    EXPECT_THROW(store.LoadSprite("../outside"), std::invalid_argument);
    WriteFile(root / "Sprites/real.png", PngHeader(2, 2));
    EXPECT_FALSE(store.LoadSprite("Sprites/real")->placeholder);
}

TEST_F(ResourceStoreTest, ResolveTriesTheExtensionsInOrder) {
    WriteFile(root / "Sprites/x.png", PngHeader(1, 1));
    WriteFile(root / "Sprites/x.svg", "<svg width='1' height='1'/>");
    // Both files exist, so the order of the list decides, not the order on disk.
    EXPECT_EQ(store.Resolve("Sprites/x", {".svg", ".png"}), root / "Sprites/x.svg");
    EXPECT_EQ(store.Resolve("Sprites/x", {".jpg", ".png"}), root / "Sprites/x.png");
    EXPECT_EQ(store.Resolve("Sprites/x", {".jpg"}), std::nullopt);
}

TEST_F(ResourceStoreTest, PathsThatLeaveTheRootAreRefused) {
    // The target really exists with the extension LoadText looks for, so a refusal cannot be
    // confused with a missing file.
    WriteFile(root.parent_path() / (root.filename().string() + "-outside.txt"), "secret");
    const std::string sibling = "../" + root.filename().string() + "-outside";
    // "Levels/.." would lead back to the root itself and is still refused.
    for (const std::string& path : {sibling, std::string("/etc/hostname"),
                                    std::string("Levels/../../x"), std::string("Levels/..")}) {
        EXPECT_THROW(store.LoadText(path), std::invalid_argument) << path;
        EXPECT_THROW(store.LoadAllText(path), std::invalid_argument) << path;
        EXPECT_THROW(store.LoadSprite(path), std::invalid_argument) << path;
        EXPECT_THROW(store.Resolve(path, {".txt"}), std::invalid_argument) << path;
    }
    // Lies beside the root, so the fixture's cleanup does not reach it.
    fs::remove(root.parent_path() / (root.filename().string() + "-outside.txt"));
    try {
        store.LoadText(sibling);
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find(sibling), std::string::npos) << e.what();
    }
}

// A link inside the content that leads out of it is refused like "..": what the game loads
// lies in the content folder, whatever the links say.
TEST_F(ResourceStoreTest, LinksOutOfTheRootAreRefused) {
    const fs::path outside = root.parent_path() / (root.filename().string() + "-secrets");
    WriteFile(outside / "1.txt", "secret");
    WriteFile(root / "Levels/P/2.txt", "2");
    fs::create_directories(root / "Languages");
    fs::create_symlink(outside, root / "Levels/Out");
    fs::create_symlink(outside / "1.txt", root / "Levels/P/1.txt");
    fs::create_symlink(outside / "1.txt", root / "Languages/values.txt");
    fs::create_symlink(root / "Levels/P/2.txt", root / "Levels/P/3.txt"); // inside: fine

    EXPECT_THROW(store.LoadText("Languages/values"), std::invalid_argument);
    EXPECT_THROW(store.LoadAllText("Levels/Out"), std::invalid_argument);
    EXPECT_THROW(store.LoadText("Levels/Out/1"),
                 std::invalid_argument); // a file of a linked folder
    EXPECT_EQ(store.LoadText("Levels/P/3"), "2");
    // The link out keeps its place in the folder's order, refused and unread.
    const auto assets = store.LoadAllText("Levels/P");
    std::vector<std::string> names;
    for (const auto& asset : assets)
        names.push_back(asset.name);
    EXPECT_EQ(names, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(assets[0].refused, "is a link out of the content folder");
    EXPECT_EQ(assets[0].text, "");
    EXPECT_TRUE(assets[1].refused.empty());
    // Removing the root deletes the links but not what they point to, so the outside folder is
    // removed here.
    fs::remove_all(outside);
}

} // namespace
