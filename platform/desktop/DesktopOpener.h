#pragma once
// Opening an address on a Linux desktop. SDL hands the address to xdg-open in a grandchild
// and reports success as soon as it could fork, so "no browser" never comes back as a failure.
// We run xdg-open ourselves (no shell: the address is one argument) and wait a little for its
// answer: missing, or exiting with an error, is a failure; still running after the wait is a
// browser that stayed in the foreground, and counts as opened.
#include <string>

#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
#define SAGUARO_DESKTOP_OPENER 1
#else
#define SAGUARO_DESKTOP_OPENER 0
#endif

namespace platform::desktop {

bool OpenWithDesktopOpener(const std::string& url, double waitSeconds = 2.0);

} // namespace platform::desktop
