// Any text as a web link: only an http or https address with a host and no spaces or control
// characters may pass; anything that passes otherwise is a fault.
#include "services/WebLinks.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string url(reinterpret_cast<const char*>(data), size);
    if (!WebLinks::IsWebAddress(url))
        return 0;
    std::string lower;
    for (char c : url) {
        if (std::iscntrl(static_cast<unsigned char>(c)) || c == ' ')
            std::abort();
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (!lower.starts_with("http://") && !lower.starts_with("https://"))
        std::abort();
    if (lower.size() <= lower.find("//") + 2)
        std::abort(); // no host
    return 0;
}
