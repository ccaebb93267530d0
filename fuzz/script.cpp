// A script as `--script` reads it: refused with a reason, or every command well formed.
#include "app/Script.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        Script::Parse(in, "fuzz.script");
    } catch (const std::runtime_error&) {
    }
    return 0;
}
