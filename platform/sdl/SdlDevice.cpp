#include "platform/sdl/SdlDevice.h"

#include "platform/core/Log.h"
#include "platform/desktop/DesktopOpener.h"
#include "platform/sdl/SdlHandles.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// Phones' browsers offer vibration; desktop browsers mostly name the call and do nothing, so
// a pointer that is not coarse (a mouse) counts as no vibration.
// `==`, not `===`: the formatter reads this as C++ and would split the latter.
EM_JS(int, saguaro_can_vibrate, (), {
    return typeof navigator.vibrate == "function" && typeof matchMedia == "function" &&
                   matchMedia("(pointer: coarse)").matches
               ? 1
               : 0;
});
EM_JS(void, saguaro_vibrate, (int milliseconds), { navigator.vibrate(milliseconds); });
#endif

namespace platform::sdl {

SdlDevice::SdlDevice(std::string languageOverride)
    : m_library(SdlLibrary::Acquire()), m_override(std::move(languageOverride)) {}

std::string SdlDevice::LanguageTag() const {
    if (!m_override.empty())
        return m_override;
    // SDL returns the list, most preferred first, as one allocation, so a single free releases it
    // and the strings must be copied out before returning.
    const SdlMemory<SDL_Locale[]> locales(SDL_GetPreferredLocales());
    if (!locales)
        return "";
    std::string tag;
    // The POSIX locales "C" and "POSIX" name no language at all.
    if (locales[0].language && std::string_view(locales[0].language) != "C" &&
        std::string_view(locales[0].language) != "POSIX") {
        tag = locales[0].language;
        // The country is optional: "pt" with "BR" gives "pt-BR", while a null or empty country
        // leaves plain "pt".
        if (locales[0].country && *locales[0].country)
            tag += std::string("-") + locales[0].country;
    }
    return tag;
}

bool SdlDevice::OpenURL(const std::string& url) {
#if SAGUARO_DESKTOP_OPENER
    return desktop::OpenWithDesktopOpener(url);
#else
    if (SDL_OpenURL(url.c_str()) == 0)
        return true;
    Log::Warning("Could not open " + url + ": " + SDL_GetError());
    return false;
#endif
}

#ifdef __EMSCRIPTEN__
bool SdlDevice::CanVibrate() const {
    return saguaro_can_vibrate() != 0;
}

void SdlDevice::Vibrate(int milliseconds) {
    if (CanVibrate())
        saguaro_vibrate(milliseconds);
}
#endif
bool SdlDevice::CanQuit() const {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return true;
#endif
}

bool SdlDevice::OpenSitePage(const std::string& page) {
#ifdef __EMSCRIPTEN__
    // The browser resolves a bare name against the game's own page.
    return SDL_OpenURL(page.c_str()) == 0;
#else
    (void)page;
    return false;
#endif
}

bool SdlDevice::OpenFile(const std::string& path) {
#if SAGUARO_DESKTOP_OPENER
    return desktop::OpenWithDesktopOpener(path);
#elif defined(__EMSCRIPTEN__)
    (void)path;
    return false;
#else
    if (SDL_OpenURL(("file://" + path).c_str()) == 0)
        return true;
    Log::Warning("Could not open " + path + ": " + SDL_GetError());
    return false;
#endif
}

} // namespace platform::sdl
