#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view line)>;

/// Writes one line to the newest sink. With no sink, warnings and errors go to standard error.
void WriteLog(LogLevel level, std::string_view line);

/// Writes a line of any level to standard error. Usable as a sink.
void PrintLog(LogLevel level, std::string_view line);

/// Takes over the log for as long as it lives.
class ScopedLogSink {
public:
    explicit ScopedLogSink(LogSink sink);
    ~ScopedLogSink();
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    LogSink m_previous;
};

} // namespace engine
