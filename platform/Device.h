#pragma once
// Device services: the device language, the culture's letter-case rules, web addresses, a
// short buzz where the device can give one, whether the game may end itself, and the pages and
// files shipped beside it.
#include <string>
#include <string_view>

namespace platform {

class Device {
public:
    virtual ~Device() = default;
    // The device language as a BCP 47 tag ("de-DE", "zh-Hans-CN", "ar"); "" when unknown.
    virtual std::string LanguageTag() const = 0;
    // Opens an address in the browser; false when the platform could not.
    virtual bool OpenURL(const std::string& url) = 0;
    // Whether Vibrate can be felt here (a phone's browser that offers vibration).
    virtual bool CanVibrate() const { return false; }
    // A buzz of that many milliseconds; nothing where CanVibrate is false.
    virtual void Vibrate(int milliseconds) { (void)milliseconds; }
    // Whether the game may end itself: a desktop program may; a page in a browser is left by
    // closing its tab, never by the page.
    virtual bool CanQuit() const { return true; }
    // Opens `page`, a page shipped beside the game's own (privacy.html), where the game runs
    // as a page of a site (the browser build); false elsewhere.
    virtual bool OpenSitePage(const std::string& page) { return (void)page, false; }
    // Opens a local file with the system's viewer for it; false when it could not.
    virtual bool OpenFile(const std::string& path) { return (void)path, false; }
};

} // namespace platform
