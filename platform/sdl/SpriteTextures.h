#pragma once
// Pictures as textures. A raster picture (PNG, JPEG) is loaded once; an SVG picture is drawn
// at the size it appears on screen, rounded up to the next of four steps per doubling, so a
// sprite stays sharp on any screen and an animated scale re-renders it only a few times.
// Textures that have not been drawn for a while are let go.
#include "platform/SpriteAsset.h"

#include <SDL.h>

#include <map>
#include <string>
#include <utility>

namespace platform::sdl {

class SpriteTextures {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;
        SDL_FRect source{}; // the sprite's rectangle inside the texture, in texture pixels
        Vector2Int size{};  // the texture's size
    };

    explicit SpriteTextures(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The texture for `sprite` drawn at `scale` screen pixels per picture pixel; an empty
    // texture when the file cannot be read (logged once per file).
    Picture Get(const SpriteAsset& sprite, float scale);

    // Ends a frame: textures not drawn for `maxIdleFrames` frames are destroyed.
    void EndFrame(long maxIdleFrames);
    // The drawing context was lost: every texture is made again on its next use.
    void Clear();
    std::size_t Size() const { return m_entries.size(); }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        Vector2Int size{};
        long lastUsed = 0;
    };
    Entry Load(const SpriteAsset& sprite, int step);

    SDL_Renderer* m_renderer;
    std::map<std::pair<std::string, int>, Entry> m_entries; // (file, size step)
    long m_frame = 0;
};

// The size step for a scale: the smallest k with 2^(k/4) >= scale. Exposed for the tests.
int ScaleStep(float scale);
float StepScale(int step);

} // namespace platform::sdl
