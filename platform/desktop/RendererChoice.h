#pragma once
// Which of SDL's renderers draws the window. A machine whose only OpenGL is a software one
// (llvmpipe, softpipe, swrast) pays for loading it — tens of megabytes, dozens of threads,
// a slower first frame — and then draws slower than SDL's own software renderer, so there
// OpenGL is never loaded. With a GPU the accelerated renderer is cheaper.
#include <filesystem>
#include <string_view>

namespace platform::desktop {

enum class RendererChoice { Auto, Software, Gpu };

// "auto", "software" or "gpu"; false for anything else.
bool ParseRendererChoice(std::string_view text, RendererChoice& out);

// Auto decides by what the machine offers without loading any GL: a GPU render node under
// `driFolder` (/dev/dri/renderD*), unless the user has asked Mesa for software drawing
// (LIBGL_ALWAYS_SOFTWARE, GALLIUM_DRIVER naming a software rasteriser).
bool UseSoftwareRenderer(RendererChoice choice,
                         const std::filesystem::path& driFolder = "/dev/dri");

} // namespace platform::desktop
