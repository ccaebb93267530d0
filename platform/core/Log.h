#pragma once
// The debug log: one line per message on stderr ("info: TEXT", "warning: TEXT", "error: TEXT").
// Tests swap the sink to compare exact texts.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

namespace Log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);
// Replaces the sink; returns the previous one. An empty sink restores stderr.
LogSink SetSink(LogSink sink);
std::string Format(LogLevel level, std::string_view text);
} // namespace Log

// Collects log lines, formatted as on stderr, for as long as it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return m_lines; }
    bool Contains(std::string_view line) const;
    std::size_t Count(std::string_view line) const;
    void Clear() { m_lines.clear(); }

private:
    std::vector<std::string> m_lines;
    LogSink m_previous;
};

} // namespace platform
