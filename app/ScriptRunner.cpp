/*
 * Plays a parsed script against the engine one command at a time, every frame advancing the game
 * by the same fixed step. Run hands each command to Execute, which turns waits, taps and keys into
 * frames and answers queries with one JSON line each on the output stream. Commands aimed at a
 * board cell or a button are first resolved to a screen point by Target, then tapped like plain
 * coordinates. The first command that fails ends the run with 1, while m_quit ends it early with
 * 0.
 */
#include "app/ScriptRunner.h"

#include <fstream>
#include <unistd.h>

#include "app/GameProbe.h"
#include "flow/EndlessBoards.h"
#include "platform/Backend.h"
#include "platform/Input.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/headless/HeadlessBackend.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace {
// Rounds to the nearest whole frame, so at 1/60 s a frame 0.5 s gives 30 frames and 0.005 s gives
// none; a negative time counts as zero.
int FramesFor(float seconds) {
    return std::max(0, static_cast<int>(std::lround(seconds / platform::headless::FRAME_TIME)));
}
} // namespace

// Both timings gain one entry per frame, which keeps their frame counts equal; TimingJson relies
// on that when it prints only one of them.
bool ScriptRunner::Frame(const platform::FrameLoop::InputFeed& feed) {
    const bool open = m_loop.StepOneFrame(platform::headless::FRAME_TIME, feed);
    m_update.Add(m_loop.LastFrameTimes().stepMs);
    m_render.Add(m_loop.LastFrameTimes().presentMs);
    return open;
}

long ScriptRunner::ResidentKilobytes() {
    // The second field of statm is the resident set in pages; -1 where there is no /proc.
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = -1;
    if (!(statm >> size >> resident))
        return -1;
    // Pages to kilobytes: with 4096-byte pages the factor is 4, so 250 pages give 1000.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

std::string ScriptRunner::TimingJson() {
    const auto part = [](const Timing& t) {
        std::ostringstream out;
        // Guards the division when no frame has run since the last report. Frames of 2, 4 and 6 ms
        // give mean 4 and max 6.
        out << "{\"mean\":" << (t.frames ? t.total / t.frames : 0.0) << ",\"max\":" << t.max << "}";
        return out.str();
    };
    std::ostringstream line;
    line << "{\"timing\":{\"frames\":" << m_update.frames << ",\"updateMs\":" << part(m_update)
         << ",\"renderMs\":" << part(m_render) << "}}";
    // Starts a new measuring span, so each report covers only the frames since the one before.
    m_update = m_render = {};
    return line.str();
}

// Stops as soon as a frame reports the end of the game and drops the remaining frames; Run then
// skips the commands that follow.
void ScriptRunner::Wait(int frames) {
    for (; frames > 0 && !m_quit; --frames)
        if (!Frame())
            m_quit = true;
}

std::optional<platform::Vector2> ScriptRunner::Target(int line, const std::string& verb,
                                                      std::vector<std::string> args,
                                                      std::vector<double> numbers) {
    const auto number = [&](std::size_t i) { return static_cast<int>(numbers.at(i)); };
    if (verb == "cell") {
        const int row = number(0), column = number(1);
        const auto cells = GameProbe::BoardCells(m_engine);
        if (!cells) {
            platform::Log::Error("script line " + std::to_string(line) +
                                 ": the board is not shown");
            return std::nullopt;
        }
        // The board size comes with rows in x and columns in y. Both indexes count from 0, so a
        // board of 5 rows accepts rows 0 to 4.
        if (row < 0 || row >= cells->x || column < 0 || column >= cells->y) {
            platform::Log::Error("script line " + std::to_string(line) +
                                 ": the board has no cell " + std::to_string(row) + " " +
                                 std::to_string(column) + " (it has " + std::to_string(cells->x) +
                                 " rows of " + std::to_string(cells->y) + ")");
            return std::nullopt;
        }
        return GameProbe::CellScreenPoint(m_engine, row, column);
    }
    // Numbers run parallel to the arguments, with 0 in the name's place, so the optional N sits at
    // index 1. Without it the first match is meant.
    auto point = GameProbe::PressablePoint(m_engine, args[0], args.size() > 1 ? number(1) : 1);
    if (!point)
        platform::Log::Error("script line " + std::to_string(line) + ": no button named \"" +
                             args[0] + "\" can be pressed now");
    return point;
}

void ScriptRunner::Tap(float x, float y, int heldFrames) {
    for (int i = 0; i < heldFrames && !m_quit; ++i)
        Frame([&](platform::Input& input) {
            input.pointerPosition = {x, y};
            input.pointerHeld = true;
            // Only the first held frame carries the press; the later ones just keep the pointer
            // down.
            input.pointerPressed = i == 0;
        });
    // The release takes a frame of its own at the same point, so a tap held for 1 frame runs 2 in
    // all.
    Frame([&](platform::Input& input) {
        input.pointerPosition = {x, y};
        input.pointerHeld = false;
        input.pointerReleased = true;
    });
}

bool ScriptRunner::Execute(const ScriptCommand& c) {
    const auto number = [&](std::size_t i) { return static_cast<float>(c.numbers.at(i)); };
    if (c.verb == "wait") {
        Wait(FramesFor(number(0)));
    } else if (c.verb == "frames") {
        Wait(static_cast<int>(number(0)));
    } else if (c.verb == "tap") {
        Tap(number(0), number(1), 1);
    } else if (c.verb == "hover") {
        // A mouse comes to rest there and stays, as a desktop player's does.
        Frame([&](platform::Input& input) {
            input.pointerPosition = {number(0), number(1)};
            input.pointerHovers = true;
        });
    } else if (c.verb == "hold") {
        // At least one held frame, or a hold of 0 seconds would send a release with no press
        // before it.
        Tap(number(0), number(1), std::max(1, FramesFor(number(2))));
    } else if (c.verb == "cell" || c.verb == "press") {
        const auto point = Target(c.line, c.verb, c.args, c.numbers);
        if (!point)
            return false;
        Tap(point->x, point->y, 1);
    } else if (c.verb == "where") {
        // Drops the leading target verb from both lists so their indexes still match: `where cell
        // 2 3` reaches Target as cell with numbers 2 and 3.
        const auto point = Target(c.line, c.args[0], {c.args.begin() + 1, c.args.end()},
                                  {c.numbers.begin() + 1, c.numbers.end()});
        if (!point)
            return false;
        std::string target = c.args[0];
        for (std::size_t i = 1; i < c.args.size(); ++i)
            target += " " + c.args[i];
        m_out << "{\"where\":\"" << target << "\",\"x\":" << point->x << ",\"y\":" << point->y
              << "}\n";
        m_out.flush();
    } else if (c.verb == "key") {
        Frame([&](platform::Input& input) { input.keysDown.insert(c.args[0]); });
    } else if (c.verb == "state") {
        m_out << GameProbe::StateJson(m_engine) << '\n';
        m_out.flush();
    } else if (c.verb == "layout") {
        if (!m_layout)
            m_layout = std::make_unique<LayoutProbe>();
        m_out << m_layout->LayoutJson(m_engine) << '\n';
        m_out.flush();
    } else if (c.verb == "timing") {
        m_out << TimingJson() << '\n';
        m_out.flush();
    } else if (c.verb == "memory") {
        m_out << "{\"memory\":{\"rssKB\":" << ResidentKilobytes() << "}}\n";
        m_out.flush();
    } else if (c.verb == "screenshot") {
        if (!m_backend.SaveScreenshot(c.args[0]))
            return false;
    } else if (c.verb == "quit") {
        m_quit = true;
    } else if (c.verb == "seed") {
        EndlessBoards* endless = m_engine.GetScene().FindFirst<EndlessBoards>();
        if (endless == nullptr)
            return false;
        // Taken from the whole seed, as number() goes through float, which would turn 16777217
        // into 16777216.
        endless->SetNextSeed(c.seed);
    }
    return true;
}

int ScriptRunner::Run(const Script& script) {
    for (const auto& command : script.Commands()) {
        if (m_quit)
            break;
        if (!Execute(command))
            return 1;
    }
    return 0;
}
