#pragma once
// Runs a Script against the engine at a fixed 1/60 s frame time, feeding its input through the
// same Input record the backends fill, and writing `state` lines to `out`.
#include "app/LayoutProbe.h"
#include "app/Script.h"
#include "platform/FrameLoop.h"
#include "platform/core/Maths.h"

#include <memory>
#include <optional>
#include <vector>

#include <ostream>
#include <string>

namespace platform {
class Engine;
class Backend;
} // namespace platform

class ScriptRunner {
public:
    ScriptRunner(platform::Engine& engine, platform::Backend& backend, std::ostream& out)
        : m_engine(engine), m_backend(backend), m_loop(engine, backend), m_out(out) {}
    // 0 when the script ran to its end or `quit`; 1 when a command failed (logged as an error).
    int Run(const Script& script);

private:
    // Milliseconds spent in one half of the frames since the last `timing` command.
    struct Timing {
        int frames = 0;
        double total = 0, max = 0;
        void Add(double ms) {
            ++frames;
            total += ms;
            max = ms > max ? ms : max;
        }
    };

    bool Execute(const ScriptCommand& command);
    // One frame through the frame loop; false once the player closed the window or the game
    // asked to quit.
    bool Frame(const platform::FrameLoop::InputFeed& feed = {});
    void Wait(int frames);
    void Tap(float x, float y, int heldFrames);
    // The screen point of `cell ROW COL` or `press NAME [N]`; empty, with the error logged,
    // when there is no such thing on screen.
    std::optional<platform::Vector2> Target(int line, const std::string& verb,
                                            std::vector<std::string> args,
                                            std::vector<double> numbers);
    std::string TimingJson();
    // The process's resident memory, for the soak run (bench/soak.sh).
    static long ResidentKilobytes();

    platform::Engine& m_engine;
    platform::Backend& m_backend;
    platform::FrameLoop m_loop;
    std::ostream& m_out;
    bool m_quit = false;
    Timing m_update, m_render;
    std::unique_ptr<LayoutProbe> m_layout; // made at the first `layout`: it starts the fonts
};
