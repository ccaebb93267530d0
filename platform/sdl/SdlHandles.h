#pragma once
// SDL's objects held by unique_ptr: each is given back to SDL by its own call, exactly once,
// whichever way its owner goes. Plain pointers to them only borrow.
#include <SDL.h>

#include <memory>

namespace platform::sdl {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_RWops* file) const { SDL_RWclose(file); }
    void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};

template <class T> using SdlPtr = std::unique_ptr<T, SdlDeleter>;

} // namespace platform::sdl
