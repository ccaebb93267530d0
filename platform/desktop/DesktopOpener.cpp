/*
 * Starts xdg-open as a child process and polls it until it exits or the wait runs out, turning its
 * exit status into the result. A child still running at the deadline has its pid put in a shared
 * static list, and each later call begins by collecting those that have ended.
 */
#include "platform/desktop/DesktopOpener.h"

#if SAGUARO_DESKTOP_OPENER

#include "platform/core/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

extern char** environ;

namespace platform::desktop {
namespace {

// Openers that outlived their wait; collected later so none is left a zombie for long.
std::vector<pid_t>& Lingering() {
    static std::vector<pid_t> pids;
    return pids;
}

void ReapLingering() {
    // waitpid gives 0 here only for a child still running, so a pid leaves the list once it is
    // reaped or can no longer be waited for.
    std::erase_if(Lingering(), [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

} // namespace

bool OpenWithDesktopOpener(const std::string& url, double waitSeconds) {
    ReapLingering();
    std::string program = "xdg-open";
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("Could not open " + url + ": no xdg-open to hand it to");
        return false;
    }
    // The steady clock keeps the wait right when the system time is changed. A wait of 0 skips the
    // loop and counts as opened.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(waitSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
                return true;
            Log::Warning("Could not open " + url + ": no browser took it");
            return false;
        }
        if (done < 0)
            return true; // reaped elsewhere: nothing more to learn
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Lingering().push_back(pid);
    return true;
}

} // namespace platform::desktop

#endif
