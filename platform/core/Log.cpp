/*
 * Formats messages and sends them to the installed sink or, without one, to stderr. The whole
 * process shares one sink. LogCapture installs its own and puts the former back on destruction, so
 * nested captures must end in reverse order.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace platform {
namespace {
LogSink& Sink() {
    // Built on first use, so logging also works while other files' static objects are being
    // initialised.
    static LogSink sink;
    return sink;
}
} // namespace

std::string Log::Format(LogLevel level, std::string_view text) {
    const char* prefix = level == LogLevel::Info      ? "info: "
                         : level == LogLevel::Warning ? "warning: "
                                                      : "error: ";
    return std::string(prefix).append(text);
}

void Log::Write(LogLevel level, std::string_view text) {
    if (Sink()) {
        // The sink receives the bare text with its level; prefix and newline are added just for
        // stderr.
        Sink()(level, text);
        return;
    }
    std::string line = Format(level, text);
    line.push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

LogSink Log::SetSink(LogSink sink) {
    LogSink previous = std::move(Sink());
    // Assigned straight after the move, which leaves the old std::function in an unspecified
    // state.
    Sink() = std::move(sink);
    return previous;
}

LogCapture::LogCapture() {
    // The sink keeps this object's address, so the capture must stay in place while installed.
    // Messages do not also reach the previous sink.
    m_previous = Log::SetSink([this](LogLevel level, std::string_view text) {
        m_lines.push_back(Log::Format(level, text));
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(m_previous));
}

bool LogCapture::Contains(std::string_view line) const {
    return Count(line) > 0;
}

// Compares whole lines with their prefix: "warning: x" matches, "x" alone does not.
std::size_t LogCapture::Count(std::string_view line) const {
    return static_cast<std::size_t>(std::count(m_lines.begin(), m_lines.end(), line));
}

} // namespace platform
