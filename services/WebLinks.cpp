/*
 * Checks an address by its text alone and passes it to the device only if it is http or https with
 * a host. Open logs both kinds of failure through ForLog and returns false, which the link
 * controls turn into their event.
 */
#include "services/WebLinks.h"

#include "platform/Device.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <cctype>

namespace {

bool IsControlOrSpace(char c) {
    // Without the unsigned cast, bytes above 0x7f could be negative and pass for control
    // characters.
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
}

// The address as it may appear in a log line: bounded, one line, printable.
std::string ForLog(std::string_view url) {
    constexpr std::size_t LIMIT = 200;
    std::string out;
    // Line breaks and other control characters become question marks, so an address cannot start a
    // new log line; plain spaces stay.
    for (char c : url.substr(0, LIMIT))
        out += IsControlOrSpace(c) && c != ' ' ? '?' : c;
    if (url.size() > LIMIT)
        out += "...";
    return out;
}

} // namespace

bool WebLinks::IsWebAddress(std::string_view url) {
    for (char c : url) {
        if (IsControlOrSpace(c))
            return false;
    }
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos)
        return false;
    std::string scheme;
    for (char c : url.substr(0, colon))
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (scheme != "http" && scheme != "https")
        return false;
    std::string_view rest = url.substr(colon + 1);
    if (!rest.starts_with("//"))
        return false;
    rest.remove_prefix(2);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    std::string_view host = authority;
    // A bracketed IPv6 host has colons of its own, so it ends at the bracket and not at the first
    // colon.
    if (host.starts_with('[')) {
        const std::size_t close = host.find(']');
        if (close == std::string_view::npos)
            return false;
        host = host.substr(0, close + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    return !host.empty() && host != "[]";
}

bool WebLinks::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        platform::Log::Warning("Refused to open \"" + ForLog(url) + "\": not a web address");
        return false;
    }
    if (!platform::Engine::Current().GetFacilities().GetDevice().OpenURL(url)) {
        platform::Log::Warning("Could not open \"" + ForLog(url) + "\"");
        return false;
    }
    return true;
}
