/*
 * Converts between RGBA textures and PNG bytes in memory with libpng's simplified API. Encoding
 * throws on failure, while undecodable input gives nullopt.
 */
#include "platform/headless/PngCodec.h"

#include <png.h>

#include <stdexcept>
#include <string>

namespace platform::headless {

std::vector<std::uint8_t> PngCodec::EncodePNG(const Texture& image) const {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer this call only reports the size needed. The row stride of 0 means tightly
    // packed rows, so rgba must hold width * height * 4 bytes.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.rgba.data(), 0, nullptr))
        throw std::runtime_error(std::string("PNG encoding failed: ") + png.message);
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.rgba.data(), 0, nullptr))
        throw std::runtime_error(std::string("PNG encoding failed: ") + png.message);
    bytes.resize(size);
    return bytes;
}

std::optional<Texture> PngCodec::Decode(std::span<const std::uint8_t> bytes) const {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return std::nullopt;
    // Set between the two read calls: libpng then converts grey or palette images to RGBA, and
    // PNG_IMAGE_SIZE depends on it. A 2x3 image takes 24 bytes.
    png.format = PNG_FORMAT_RGBA;
    Texture image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

} // namespace platform::headless
