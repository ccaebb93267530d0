#pragma once
// Runs the game binary on a script and collects what it printed: the `state` lines parsed as
// JSON, and the debug log.
#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace e2e {

namespace fs = std::filesystem;

struct RunResult {
    int exitCode = -1;
    std::vector<nlohmann::json> states;
    std::string log;

    bool Logged(const std::string& line) const {
        return log.find(line + "\n") != std::string::npos;
    }
};

// A folder of its own for one run (its data folder and screenshots), removed afterwards.
class TempFolder {
public:
    explicit TempFolder(fs::path path) : m_path(std::move(path)) {}
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    operator const fs::path&() const { return m_path; }
    fs::path operator/(const std::string& name) const { return m_path / name; }

private:
    fs::path m_path;
};

inline TempFolder FreshFolder(const std::string& what) {
    static std::atomic<int> counter{0};
    fs::path dir =
        fs::temp_directory_path() / ("saguaro-e2e-" + what + "-" + std::to_string(::getpid()) +
                                     "-" + std::to_string(counter++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return TempFolder(dir);
}

inline std::string Quote(const std::string& s) {
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

enum class Backend { Headless, SdlOffscreen };

// Runs a shell command whose stderr goes to `logFile`, and collects its `state` lines.
inline RunResult RunShell(const std::string& command, const fs::path& logFile) {
    RunResult result;
    FILE* pipe = ::popen((command + " 2>" + Quote(logFile.string())).c_str(), "r");
    if (pipe == nullptr)
        return result;
    std::string out;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        out.append(buffer, n);
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line.front() == '{')
            result.states.push_back(nlohmann::json::parse(line));
    std::ifstream log(logFile);
    result.log.assign(std::istreambuf_iterator<char>(log), {});
    return result;
}

// The start of the command line that runs the game on a backend. The SDL backend runs on its
// offscreen driver, with no display and no sound card.
inline std::string Launch(Backend backend) {
    // What fontconfig keeps to the end is not taken for a leak of ours: the SDL backend finds
    // its fonts with it, and so does a headless run's `layout`, which measures the texts.
    const std::string game = "LSAN_OPTIONS=suppressions=" + Quote(SAGUARO_LSAN_SUPPRESSIONS) + " " +
                             Quote(SAGUARO_BINARY);
    return backend == Backend::Headless ? game + " --headless"
                                        : "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + game;
}

// `script` is a file under tests/e2e/scripts (or an absolute path); `dataDir` keeps progress
// between runs, and the run happens inside it so that a script's screenshots land there.
inline RunResult Play(const std::string& script, const fs::path& dataDir,
                      const std::string& extraArguments = "--ads off",
                      Backend backend = Backend::Headless) {
    const fs::path logFile = dataDir / "run.log";
    const std::string launch = Launch(backend);
    return RunShell("cd " + Quote(dataDir.string()) + " && " + launch + " --script " +
                        Quote(fs::path(SAGUARO_SCRIPTS_DIR) / script) + " --data-dir " +
                        Quote(dataDir.string()) + " " + extraArguments,
                    logFile);
}

// The taps that solve one level file, as the level tool prints them ("ROW COL" lines).
inline std::vector<std::pair<int, int>> SolverTaps(const std::string& levelFile) {
    const std::string command = Quote(SAGUARO_LEVEL_TOOL) + " solve " + Quote(levelFile);
    std::vector<std::pair<int, int>> taps;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return taps;
    char line[256];
    while (std::fgets(line, sizeof line, pipe)) {
        int row = 0, column = 0;
        if (std::sscanf(line, "%d %d", &row, &column) == 2)
            taps.emplace_back(row, column);
    }
    ::pclose(pipe);
    return taps;
}

} // namespace e2e
