#pragma once
// Image files: decoding of PNG and JPEG through SDL_image; encoding stays on libpng.
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlLibrary.h"

#include <memory>
#include <span>

namespace platform::sdl {

class SdlImageCodec : public headless::PngCodec {
public:
    SdlImageCodec() : m_library(SdlLibrary::Acquire()) {}
    std::optional<Texture> Decode(std::span<const std::uint8_t> bytes) const override;

private:
    std::shared_ptr<SdlLibrary> m_library;
};

} // namespace platform::sdl
