// Renders one SVG to a PNG through SDL_image, so the art is checked with the same
// rasteriser (nanosvg) that the game draws with, not with a browser.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: saguaro-svg2png IN.svg OUT.png WIDTH HEIGHT\n");
        return 2;
    }
    const int width = std::atoi(argv[3]);
    const int height = std::atoi(argv[4]);
    if (width <= 0 || height <= 0) {
        std::fprintf(stderr, "width and height must be positive\n");
        return 2;
    }
    if (SDL_Init(0) != 0) {
        std::fprintf(stderr, "SDL_Init failed: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    if (in == nullptr) {
        std::fprintf(stderr, "cannot open %s: %s\n", argv[1], SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_Surface* rendered = IMG_LoadSizedSVG_RW(in, width, height);
    SDL_RWclose(in);
    if (rendered == nullptr) {
        std::fprintf(stderr, "cannot render %s: %s\n", argv[1], IMG_GetError());
        SDL_Quit();
        return 1;
    }
    // Blit onto a transparent RGBA canvas of the exact size asked for; nanosvg keeps the
    // aspect ratio, so a picture may come back smaller on one axis.
    SDL_Surface* canvas =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    int status = 1;
    if (canvas != nullptr) {
        SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 0, 0, 0, 0));
        SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_NONE);
        SDL_Rect dst{(width - rendered->w) / 2, (height - rendered->h) / 2, rendered->w,
                     rendered->h};
        SDL_BlitSurface(rendered, nullptr, canvas, &dst);
        if (IMG_SavePNG(canvas, argv[2]) == 0) {
            status = 0;
        } else {
            std::fprintf(stderr, "cannot write %s: %s\n", argv[2], IMG_GetError());
        }
        SDL_FreeSurface(canvas);
    } else {
        std::fprintf(stderr, "cannot create canvas: %s\n", SDL_GetError());
    }
    SDL_FreeSurface(rendered);
    SDL_Quit();
    return status;
}
