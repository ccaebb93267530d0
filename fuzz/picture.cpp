// Any bytes as a picture: the typed loaders read PNG, JPEG and SVG at a size their header
// allows, and refuse everything else before allocating.
#include "platform/sdl/PictureDecoder.h"
#include "platform/storage/ResourceStore.h"

#include <cstddef>
#include <cstdint>
#include <string>

// SDL keeps its error text in a buffer it makes on first use and keeps for the process: made
// before the first input, it is not taken for a leak of one.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SDL_SetError("-");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    float width = 0, height = 0;
    (void)platform::ReadPictureSize(bytes, width, height);
    std::string why;
    for (int side : {0, 48})
        (void)platform::sdl::DecodePicture(bytes, side, side, why);
    return 0;
}
