#pragma once
// SDL's objects held by unique_ptr: each is given back to SDL by its own call, exactly once,
// whichever way its owner goes. Plain pointers to them only borrow.
//
// An object must go before what it was made from is shut: a texture before its renderer (which
// would destroy it underneath us), a font before SDL_ttf quits, a chunk before the mixer closes.
// Owners keep that order by declaring the maker first, so that it is destroyed last.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>

namespace platform::sdl {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_RWops* file) const { SDL_RWclose(file); }
    void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

template <class T> using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// Memory that SDL allocated and hands over (a path, a list of locales): given back by SDL_free.
struct SdlMemoryDeleter {
    void operator()(void* memory) const { SDL_free(memory); }
};

template <class T> using SdlMemory = std::unique_ptr<T, SdlMemoryDeleter>;

} // namespace platform::sdl
