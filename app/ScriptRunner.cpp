#include "app/ScriptRunner.h"

#include "app/GameProbe.h"
#include "platform/Backend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/headless/HeadlessBackend.h"

#include <chrono>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace {
int FramesFor(float seconds) {
    return std::max(0, static_cast<int>(std::lround(seconds / platform::headless::FRAME_TIME)));
}
} // namespace

void ScriptRunner::StepAndPresent() {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    m_engine.Step(platform::headless::FRAME_TIME);
    const auto stepped = Clock::now();
    m_backend.Present(m_engine.GetScene());
    m_update.Add(std::chrono::duration<double, std::milli>(stepped - start).count());
    m_render.Add(std::chrono::duration<double, std::milli>(Clock::now() - stepped).count());
}

std::string ScriptRunner::TimingJson() {
    const auto part = [](const Timing& t) {
        std::ostringstream out;
        out << "{\"mean\":" << (t.frames ? t.total / t.frames : 0.0) << ",\"max\":" << t.max << "}";
        return out.str();
    };
    std::ostringstream line;
    line << "{\"timing\":{\"frames\":" << m_update.frames << ",\"updateMs\":" << part(m_update)
         << ",\"renderMs\":" << part(m_render) << "}}";
    m_update = m_render = {};
    return line.str();
}

void ScriptRunner::Frame() {
    if (!m_backend.PollEvents(m_engine.GetInput()))
        m_quit = true;
    StepAndPresent();
    if (m_engine.QuitRequested())
        m_quit = true;
}

std::optional<platform::Vector2> ScriptRunner::Target(int line, const std::string& verb,
                                                      std::vector<std::string> args) {
    const auto number = [&](std::size_t i) { return static_cast<int>(std::stof(args.at(i))); };
    if (verb == "cell") {
        auto point = GameProbe::CellScreenPoint(m_engine, number(0), number(1));
        if (!point)
            platform::Log::Error("script line " + std::to_string(line) +
                                 ": the board is not shown");
        return point;
    }
    auto point = GameProbe::PressablePoint(m_engine, args[0], args.size() > 1 ? number(1) : 1);
    if (!point)
        platform::Log::Error("script line " + std::to_string(line) + ": no button named \"" +
                             args[0] + "\" can be pressed now");
    return point;
}

void ScriptRunner::Tap(float x, float y, int heldFrames) {
    auto& input = m_engine.GetInput();
    for (int i = 0; i < heldFrames && !m_quit; ++i) {
        m_backend.PollEvents(input);
        input.pointerPosition = {x, y};
        input.pointerHeld = true;
        input.pointerPressed = i == 0;
        StepAndPresent();
    }
    m_backend.PollEvents(input);
    input.pointerPosition = {x, y};
    input.pointerHeld = false;
    input.pointerReleased = true;
    StepAndPresent();
}

bool ScriptRunner::Execute(const ScriptCommand& c) {
    const auto number = [&](std::size_t i) { return std::stof(c.args.at(i)); };
    if (c.verb == "wait") {
        for (int i = FramesFor(number(0)); i > 0 && !m_quit; --i)
            Frame();
    } else if (c.verb == "frames") {
        for (int i = static_cast<int>(number(0)); i > 0 && !m_quit; --i)
            Frame();
    } else if (c.verb == "tap") {
        Tap(number(0), number(1), 1);
    } else if (c.verb == "hover") {
        // A mouse comes to rest there and stays, as a desktop player's does.
        auto& input = m_engine.GetInput();
        m_backend.PollEvents(input);
        input.pointerPosition = {number(0), number(1)};
        input.pointerHovers = true;
        StepAndPresent();
    } else if (c.verb == "hold") {
        Tap(number(0), number(1), std::max(1, FramesFor(number(2))));
    } else if (c.verb == "cell" || c.verb == "press") {
        const auto point = Target(c.line, c.verb, {c.args.begin(), c.args.end()});
        if (!point)
            return false;
        Tap(point->x, point->y, 1);
    } else if (c.verb == "where") {
        const auto point = Target(c.line, c.args[0], {c.args.begin() + 1, c.args.end()});
        if (!point)
            return false;
        std::string target = c.args[0];
        for (std::size_t i = 1; i < c.args.size(); ++i)
            target += " " + c.args[i];
        m_out << "{\"where\":\"" << target << "\",\"x\":" << point->x << ",\"y\":" << point->y
              << "}\n";
        m_out.flush();
    } else if (c.verb == "key") {
        m_backend.PollEvents(m_engine.GetInput());
        m_engine.GetInput().keysDown.insert(c.args[0]);
        StepAndPresent();
    } else if (c.verb == "state") {
        m_out << GameProbe::StateJson(m_engine) << '\n';
        m_out.flush();
    } else if (c.verb == "timing") {
        m_out << TimingJson() << '\n';
        m_out.flush();
    } else if (c.verb == "screenshot") {
        if (!m_backend.SaveScreenshot(c.args[0]))
            return false;
    } else if (c.verb == "quit") {
        m_quit = true;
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
