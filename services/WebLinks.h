#pragma once
// The one door to the browser. Only web pages leave the game: http and https addresses with a
// host. Anything else (script, file, mail or custom schemes, malformed text) is refused and
// logged, so a mistyped or tampered setting cannot make the device run something.
#include <string>
#include <string_view>

class WebLinks {
public:
    WebLinks() = delete;

    static bool IsWebAddress(std::string_view url);
    // Opens a web address in the device's browser; false when refused or when the device
    // could not open it (both logged as warnings).
    static bool Open(const std::string& url);
};
