#pragma once
// Pictures as pixels: PNG encoding and PNG/JPEG decoding for the image files.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

struct Texture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4 bytes, top row first
};

class ImageCodec {
public:
    virtual ~ImageCodec() = default;
    virtual std::vector<std::uint8_t> EncodePNG(const Texture& image) const = 0;
    // Empty when the bytes are not a picture the codec reads.
    virtual std::optional<Texture> Decode(std::span<const std::uint8_t> bytes) const = 0;
};

} // namespace platform
