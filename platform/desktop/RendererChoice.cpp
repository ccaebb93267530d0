/*
 * Turns a setting's text into a RendererChoice and resolves that choice to software drawing or
 * not. The two explicit choices return before the environment or the device folder is looked at;
 * only Auto reaches them, and the Mesa variables are checked first.
 */
#include "platform/desktop/RendererChoice.h"

#include "platform/desktop/DeviceNodes.h"

#include <cstdlib>
#include <string>

namespace platform::desktop {
namespace {

bool MesaAskedForSoftware() {
    if (const char* always = std::getenv("LIBGL_ALWAYS_SOFTWARE"))
        if (*always && std::string_view(always) != "0")
            return true;
    if (const char* gallium = std::getenv("GALLIUM_DRIVER")) {
        const std::string_view driver(gallium);
        return driver == "llvmpipe" || driver == "softpipe" || driver == "swrast";
    }
    return false;
}

} // namespace

// The match is exact, so "GPU" fails, and on failure `out` keeps the value it had.
bool ParseRendererChoice(std::string_view text, RendererChoice& out) {
    if (text == "auto")
        out = RendererChoice::Auto;
    else if (text == "software")
        out = RendererChoice::Software;
    else if (text == "gpu")
        out = RendererChoice::Gpu;
    else
        return false;
    return true;
}

bool UseSoftwareRenderer(RendererChoice choice, const std::filesystem::path& driFolder) {
    switch (choice) {
    case RendererChoice::Software:
        return true;
    case RendererChoice::Gpu:
        return false;
    case RendererChoice::Auto:
        break;
    }
    return MesaAskedForSoftware() || !HasEntryStartingWith(driFolder, "renderD");
}

} // namespace platform::desktop
