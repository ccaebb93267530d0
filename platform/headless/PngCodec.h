#pragma once
#include "platform/ImageCodec.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform::headless {

// PNG through libpng (no JPEG here).
class PngCodec : public ImageCodec {
public:
    std::vector<std::uint8_t> EncodePNG(const Texture& image) const override;
    std::optional<Texture> Decode(std::span<const std::uint8_t> bytes) const override;
};

} // namespace platform::headless
