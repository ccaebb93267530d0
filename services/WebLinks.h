#pragma once
// The one door to the browser. Only web pages leave the game: http and https addresses with a
// host. Anything else (script, file, mail or custom schemes, malformed text) is refused and
// logged, so a mistyped or tampered setting cannot make the device run something.
#include "platform/core/Event.h"

#include <string>
#include <string_view>

class WebLinks {
public:
    WebLinks() = delete;

    // What a link control raises with an address that did not open.
    using LinkEvent = platform::Event<const std::string&>;

    static bool IsWebAddress(std::string_view url);
    // Opens a web address in the device's browser; false when refused or when the device
    // could not open it (both logged as warnings).
    static bool Open(const std::string& url);
};
