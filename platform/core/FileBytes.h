#pragma once
// A whole file's bytes in one read. Reading through stream iterators costs a call per byte,
// which in the browser build (where every call that may throw goes out through JavaScript and
// back) made reading the first screen's pictures and levels a third of a reload's start.
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The file's bytes; nothing when it cannot be opened or a read fails.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& file);

} // namespace platform
