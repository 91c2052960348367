/*
 * Hands each log line to the current sink, or formats it for standard error when there is none.
 * ScopedLogSink keeps the sink that it replaced and puts it back on destruction, so nested ones
 * must end in reverse order.
 */
#include "engine/base/Log.h"

#include <array>
#include <utility>

#include <fmt/core.h>

namespace engine {
namespace {

LogSink currentSink;

} // namespace

void WriteLog(LogLevel level, std::string_view line) {
    if (currentSink)
        currentSink(level, line);
    else if (level != LogLevel::Debug)
        PrintLog(level, line);
}

void PrintLog(LogLevel level, std::string_view line) {
    constexpr std::array names{"debug", "warning", "error"};
    const std::string text =
        fmt::format("{}:{}{}\n", names[static_cast<size_t>(level)], line.starts_with(' ') ? "" : " ", line);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

ScopedLogSink::ScopedLogSink(LogSink sink) : m_previous(std::exchange(currentSink, std::move(sink))) {}

ScopedLogSink::~ScopedLogSink() {
    currentSink = std::move(m_previous);
}

} // namespace engine
