#pragma once
// Device services: the device language, the culture's letter-case rules, web addresses.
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
};

} // namespace platform
