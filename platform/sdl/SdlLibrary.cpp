#include "platform/sdl/SdlLibrary.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

namespace platform::sdl {
namespace {

// SDL asks the desktop's session bus to keep the screen saver away. Where there is none to
// find (no address given, no $XDG_RUNTIME_DIR/bus), the bus library would launch a private one
// (dbus-launch, some 20 ms before the first frame) that no screen saver listens on.
void SkipAutolaunchedSessionBus() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    if (runtime && *runtime &&
        std::filesystem::exists(std::filesystem::path(runtime) / "bus", error))
        return;
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

// SDL's X11 video opens an X input method, and Xlib's own reads and parses the locale's whole
// compose table (thousands of dead-key and Compose-key sequences, some 6 ms) unless a cache of
// it can be used, which Xlib never does for root. The game takes keys, never typed text, so
// the table is empty while SDL starts; the variable is put back for anything started later
// (a browser opened by a link).
class NoComposeTable {
public:
    NoComposeTable() {
        if (const char* value = std::getenv(VARIABLE))
            m_previous = value;
        setenv(VARIABLE, "/dev/null", 1);
    }
    ~NoComposeTable() {
        if (m_previous)
            setenv(VARIABLE, m_previous->c_str(), 1);
        else
            unsetenv(VARIABLE);
    }
    NoComposeTable(const NoComposeTable&) = delete;
    NoComposeTable& operator=(const NoComposeTable&) = delete;

private:
    static constexpr const char* VARIABLE = "XCOMPOSEFILE";
    std::optional<std::string> m_previous;
};

} // namespace

std::shared_ptr<SdlLibrary> SdlLibrary::Acquire() {
    static std::weak_ptr<SdlLibrary> current;
    if (auto shared = current.lock())
        return shared;
    std::shared_ptr<SdlLibrary> fresh(new SdlLibrary());
    current = fresh;
    return fresh;
}

SdlLibrary::SdlLibrary() {
    SkipAutolaunchedSessionBus();
    // Phones: the system back key must reach us as a key instead of closing the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    {
        const NoComposeTable noCompose;
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
    }
    const int formats = IMG_INIT_PNG | IMG_INIT_JPG;
    if ((IMG_Init(formats) & formats) != formats) {
        const std::string reason = IMG_GetError();
        SDL_Quit();
        throw std::runtime_error("SDL_image could not start: " + reason);
    }
    if (TTF_Init() != 0) {
        const std::string reason = TTF_GetError();
        IMG_Quit();
        SDL_Quit();
        throw std::runtime_error("SDL_ttf could not start: " + reason);
    }
}

SdlLibrary::~SdlLibrary() {
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

} // namespace platform::sdl
