#pragma once
// Device services from SDL: the preferred locale and the system's browser; in a browser, the
// page's vibration where it offers one (a desktop has none).
#include "platform/Device.h"
#include "platform/sdl/SdlLibrary.h"

#include <memory>
#include <string>

namespace platform::sdl {

class SdlDevice : public Device {
public:
    // `languageOverride` ("" = none) replaces what the system reports.
    explicit SdlDevice(std::string languageOverride);
    // "de-DE", "pt-BR", "ja"; "" when the system names no language.
    std::string LanguageTag() const override;
    bool OpenURL(const std::string& url) override;
#ifdef __EMSCRIPTEN__
    bool CanVibrate() const override;
    void Vibrate(int milliseconds) override;
#endif
    bool CanQuit() const override;
    bool OpenSitePage(const std::string& page) override;
    bool OpenFile(const std::string& path) override;

private:
    std::shared_ptr<SdlLibrary> m_library;
    std::string m_override;
};

} // namespace platform::sdl
