// A picture larger than the screen, as the game's background is: rendered only where it is
// seen, from the disk cache on the next run, and in both cases with the plain picture's pixels.
#include "SdlFixture.h"

#include "platform/Camera.h"
#include "platform/SpriteRenderer.h"
#include "platform/core/Scene.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlScreen.h"
#include "platform/storage/ResourceStore.h"

#include <SDL_image.h>

namespace sdltest {
namespace {

namespace fs = std::filesystem;

// 72 pixels per unit on 1280 × 720: the background, 20 × 11.25 units, is drawn 1440 × 810
// pixels (0.9 of its own size) from (-80, -45), so the screen shows its middle.
class CoverPictureTest : public SdlFixture {
protected:
    CoverPictureTest() {
        Camera& camera = scene().CreateObject("Camera").AddComponent<Camera>();
        camera.orthographicSize = 5;
        auto& sr = scene().CreateObject("Background").AddComponent<SpriteRenderer>();
        sr.SetSprite(engine.GetFacilities().GetResources().LoadSprite("Sprites/background"));
        sr.SetSize({20, 11.25f});
        file = sr.GetSprite()->file;
    }

    const sdl::SpriteTextures& Sprites() const { return backend->Screen().Sprites(); }

    std::vector<fs::path> CacheFiles() const {
        std::vector<fs::path> files;
        std::error_code none;
        for (const auto& entry : fs::directory_iterator(options.pictureCache, none))
            files.push_back(entry.path());
        return files;
    }

    // The plain picture at its drawn size, the part the screen shows.
    Texture Plain() const {
        const sdl::SdlPtr<SDL_RWops> source(SDL_RWFromFile(file.c_str(), "rb"));
        const sdl::SdlPtr<SDL_Surface> whole(IMG_LoadSizedSVG_RW(source.get(), 1440, 810));
        EXPECT_NE(whole, nullptr);
        const sdl::SdlPtr<SDL_Surface> rgba(
            SDL_ConvertSurfaceFormat(whole.get(), SDL_PIXELFORMAT_RGBA32, 0));
        Texture seen;
        seen.width = 1280;
        seen.height = 720;
        for (int y = 0; y < 720; ++y) {
            const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) +
                              static_cast<std::size_t>(y + 45) * rgba->pitch + 80 * 4;
            seen.rgba.insert(seen.rgba.end(), row, row + 1280 * 4);
        }
        return seen;
    }

    // The largest difference of any channel of any pixel.
    static int Difference(const Texture& a, const Texture& b) {
        if (a.rgba.size() != b.rgba.size())
            return 256;
        int largest = 0;
        for (std::size_t i = 0; i < a.rgba.size(); ++i)
            if (i % 4 != 3)
                largest = std::max(largest, std::abs(int(a.rgba[i]) - int(b.rgba[i])));
        return largest;
    }

    std::string file;
};

TEST_F(CoverPictureTest, IsRenderedOnlyWhereSeenWithThePlainPicturesPixels) {
    Frame();
    EXPECT_EQ(Sprites().SizesOf(file), std::vector<Vector2Int>{Vector2Int(1280, 720)});
    const Texture shot = Shot();
    ASSERT_EQ(shot.width, 1280);
    EXPECT_LE(Difference(shot, Plain()), 2); // rounding
}

TEST_F(CoverPictureTest, TheNextRunReadsItFromTheDiskCacheAndADamagedFileIsRenderedAgain) {
    options.pictureCache = folder / "cache";
    Reopen();
    Frame();
    const Texture first = Shot();
    EXPECT_EQ(Sprites().Rasterised(), 1u);
    EXPECT_TRUE(CacheFiles().empty()) << "written before the frame was shown";
    Reopen(); // closing writes what is still to be written
    ASSERT_EQ(CacheFiles().size(), 1u);
    const fs::path cached = CacheFiles()[0];
    const auto bytes = fs::file_size(cached);

    Frame();
    EXPECT_EQ(Sprites().Rasterised(), 0u);
    EXPECT_EQ(Difference(Shot(), first), 0);

    fs::resize_file(cached, bytes / 2);
    Reopen();
    Frame();
    EXPECT_EQ(Sprites().Rasterised(), 1u);
    EXPECT_EQ(Difference(Shot(), first), 0);
    Frame(); // the next frame writes it
    ASSERT_TRUE(fs::exists(cached));
    EXPECT_EQ(fs::file_size(cached), bytes) << "the damaged file is not replaced";
}

TEST_F(CoverPictureTest, ALostContextForgetsTheUnwrittenRenderingAndDrawsItAgain) {
    options.pictureCache = folder / "cache";
    Reopen();
    Frame();
    const Texture first = Shot();
    backend->Screen().ContextLost(); // while its rendering still waits to be written
    Frame();
    EXPECT_EQ(Sprites().Rasterised(), 2u);
    EXPECT_EQ(Difference(Shot(), first), 0);
    Frame();
    EXPECT_EQ(CacheFiles().size(), 1u);
}

} // namespace
} // namespace sdltest
