#pragma once
// Pictures as textures. A raster picture (PNG, JPEG) is loaded once. An SVG picture that stands
// still is drawn at exactly its size on screen, so it is copied pixel for pixel; one larger than
// the screen is drawn only where it is seen. One whose drawn size changes from frame to frame
// (an animated scale) is drawn at the next of four steps per doubling above that size, so the
// animation renders it only a few times. With a disk cache, every SVG rendering is kept there
// (written once the frame is shown) and the next start reads it back instead of rendering.
// Textures not drawn for a while are let go; a size that another size of the same picture has
// replaced goes within a few frames.
#include "platform/SpriteAsset.h"
#include "platform/render/PictureCache.h"
#include "platform/render/SvgFrame.h"
#include "platform/sdl/SdlHandles.h"

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace platform::sdl {

class SpriteTextures {
public:
    struct Picture {
        SDL_Texture* texture = nullptr; // borrowed: the cache keeps it until it is let go
        SDL_FRect source{}; // the sprite's rectangle inside the texture, in texture pixels
        SDL_FRect dest{};   // where to draw it (the asked rectangle, or whole pixels of it)
        Vector2Int size{};  // the texture's size
    };

    // `diskCache` empty: no disk cache, else one of `bound` bytes at most; `shipped`:
    // renderings made when the game was built, only read. The renderer must outlive the cache.
    explicit SpriteTextures(SDL_Renderer* renderer, const std::filesystem::path& diskCache = {},
                            const std::filesystem::path& shipped = {},
                            std::uintmax_t bound = render::PictureCache::DEFAULT_BOUND);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The texture for `sprite` drawn into `dest` on a screen of `screen` pixels; `upright`
    // when it is neither turned nor mirrored (only then may it be cut to the screen). An empty
    // texture when the file cannot be read (logged once per file).
    Picture Get(const SpriteAsset& sprite, const SDL_FRect& dest, Vector2Int screen, bool upright);
    // The whole picture at `scale` screen pixels per picture pixel, in size steps (mesh tiles).
    Picture Get(const SpriteAsset& sprite, float scale);

    // Runs `asks` (Gets for the pictures of a frame) and then renders, all at once and each on
    // a thread of its own, every picture it asked for that neither a texture nor the disk cache
    // held; the same Gets made again find them rendered. The first frame of a fresh start asks
    // for a dozen pictures, the background the longest: one after another they took twice as
    // long.
    void Prefetch(const std::function<void()>& asks);
    // Ends a drawn frame: textures not drawn for `maxIdleFrames` frames are destroyed.
    void EndFrame(long maxIdleFrames);
    // Renderings made since the last call go to the disk cache (call it once they are shown).
    void WritePending();
    // The drawing context was lost: every texture is made again on its next use.
    void Clear();
    std::size_t Size() const { return m_entries.size(); }
    // The sizes of the textures kept for `file`, for tests and diagnostics.
    std::vector<Vector2Int> SizesOf(const std::string& file) const;
    std::size_t Rasterised() const { return m_rasterised; }

private:
    // What to render: the whole picture at a size step, or a region at exact pixels.
    struct Raster {
        Vector2Int pixels{};
        render::PictureRegion region{}; // empty: the whole picture, plainly scaled
        auto Tied() const { return std::tie(pixels.x, pixels.y, region); }
        bool operator==(const Raster& o) const { return Tied() == o.Tied(); }
        bool operator<(const Raster& o) const { return Tied() < o.Tied(); }
    };
    struct Entry {
        SdlPtr<SDL_Texture> texture;
        Vector2Int size{};
        long lastUsed = 0;
    };
    struct Source {
        std::uint64_t hash = 0;
        bool framable = true;          // its root can be rewritten to frame a region
        std::vector<Raster> last, now; // asked in the previous drawn frame and in this one
    };
    struct Rendering {
        SdlPtr<SDL_Surface> surface;
        std::string why; // when there is none
    };
    struct Pending {
        std::uint64_t key = 0;
        SDL_Texture* texture = nullptr; // borrowed from its entry
        SdlPtr<SDL_Surface> surface;    // kept when the texture cannot be read back
    };
    using Key = std::pair<std::string, Raster>;

    Picture Use(const SpriteAsset& sprite, const Raster& raster);
    // Nothing while Prefetch collects and the picture has to be rendered.
    std::optional<Entry> Load(const SpriteAsset& sprite, const Raster& raster);
    // A new surface, or nullptr with the reason in `why`; on any thread.
    static SdlPtr<SDL_Surface> Render(const SpriteAsset& sprite, const Raster& raster,
                                      std::string& why);
    // The prefetched rendering, else one made now.
    SdlPtr<SDL_Surface> Rendered(const SpriteAsset& sprite, const Raster& raster, std::string& why);
    SdlPtr<SDL_Texture> FromDisk(std::uint64_t key, Vector2Int size);
    SdlPtr<SDL_Texture> MakeTexture(SdlPtr<SDL_Surface> surface, std::uint64_t key);
    Source& SourceOf(const std::string& file);
    std::uint64_t KeyOf(const Source& source, const Raster& raster) const;
    bool Steady(Source& source, const Raster& raster);
    // Forgets the renderings of a texture about to go that wait for the disk cache.
    void DropPending(const SDL_Texture* texture);

    SDL_Renderer* m_renderer; // borrowed
    bool m_readable = false;  // textures can be locked and read (the software renderer)
    std::unique_ptr<render::PictureCache> m_disk;
    std::map<Key, Entry> m_entries;
    std::map<std::string, Source> m_sources;
    std::vector<Pending> m_pending; // after the entries: destroyed first, it borrows their textures
    bool m_collecting = false;      // Prefetch runs its asks
    std::map<Key, SpriteAsset> m_wanted;   // what they asked for that must be rendered
    std::map<Key, Rendering> m_prefetched; // rendered for this frame, not yet taken
    long m_frame = 0;
    std::size_t m_rasterised = 0;
};

// The size step for a scale: the smallest k with 2^(k/4) >= scale. Exposed for the tests.
int ScaleStep(float scale);
float StepScale(int step);

} // namespace platform::sdl
