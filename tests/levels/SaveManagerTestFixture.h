/*
 * Gives the persistence tests an engine with real stores over a temp folder and a codec with a
 * simple format of its own. EngineFixture first creates the folders, then hands stores and codec
 * to the engine's facilities and points the static DataFolder at root/data; its destructor clears
 * that setting and deletes the folder. The free helpers also serve tests that need just a folder
 * and no engine.
 */
#pragma once
// A fresh engine per test over a fresh temp folder: preference store, resource store
// (root/content), image codec and the persistent data folder (root/data).
#include "platform/ImageCodec.h"
#include "platform/core/Engine.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/ResourceStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>

namespace persistence_test {

namespace fs = std::filesystem;

// Stands in for the PNG codec: SaveManager only passes bytes through it, so a format that is
// trivially checkable shows whether the right pixels went to the right file.
class FakeCodec : public platform::ImageCodec {
public:
    // The layout is the four letters FAKE, one byte of width, one of height, then the pixels as
    // they are. A 3 x 2 picture takes 6 + 24 = 30 bytes. With one byte per side, sizes above 255
    // do not survive.
    std::vector<std::uint8_t> EncodePNG(const platform::Texture& image) const override {
        std::vector<std::uint8_t> bytes(6 + image.rgba.size());
        const std::uint8_t header[6] = {'F',
                                        'A',
                                        'K',
                                        'E',
                                        static_cast<std::uint8_t>(image.width),
                                        static_cast<std::uint8_t>(image.height)};
        std::copy(std::begin(header), std::end(header), bytes.begin());
        std::copy(image.rgba.begin(), image.rgba.end(), bytes.begin() + 6);
        return bytes;
    }
    std::optional<platform::Texture> Decode(std::span<const std::uint8_t> bytes) const override {
        // The length is tested first, so the reads of bytes 0 to 5 and the copy from byte 6 on
        // stay in range.
        if (bytes.size() < 6 || bytes[0] != 'F' || bytes[1] != 'A' || bytes[2] != 'K' ||
            bytes[3] != 'E')
            return std::nullopt;
        platform::Texture image;
        image.width = bytes[4];
        image.height = bytes[5];
        image.rgba.assign(bytes.begin() + 6, bytes.end());
        // The pixel data must match the size in the header exactly, four bytes per pixel, so a cut
        // or overlong file gives nullopt.
        if (image.rgba.size() != static_cast<std::size_t>(image.width * image.height * 4))
            return std::nullopt;
        return image;
    }
};

inline fs::path MakeTempDir() {
    // mkdtemp overwrites the six X in place with the name it chose, so it needs a writable string,
    // which is then the result.
    std::string pattern = (fs::temp_directory_path() / "saguaro-persist-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    return pattern;
}

inline void WriteFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Writes by length, so zero bytes in the content are kept. The stream closes on return, and
    // the file is complete when the caller goes on.
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened reads as an empty string, not as an error.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class EngineFixture : public ::testing::Test {
protected:
    // content and data are built from root, which works because root is declared before them.
    EngineFixture() : root(MakeTempDir()), content(root / "content"), data(root / "data") {
        fs::create_directories(content);
        fs::create_directories(data);
        // The folders above must exist by now, since the database file is placed in one of them.
        engine.GetFacilities().SetPreferences(
            std::make_unique<platform::PreferenceStore>(data / "preferences.sqlite3"));
        engine.GetFacilities().SetResources(std::make_unique<platform::ResourceStore>(content));
        engine.GetFacilities().SetImages(std::make_unique<FakeCodec>());
        platform::DataFolder::Set(data);
    }
    ~EngineFixture() override {
        // The setting is static and would otherwise outlive this test and point at a deleted
        // folder.
        platform::DataFolder::Set({});
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    platform::PreferenceStore& Store() { return engine.GetFacilities().GetPreferences(); }

    fs::path root, content, data;
    platform::Engine engine;
};

} // namespace persistence_test
