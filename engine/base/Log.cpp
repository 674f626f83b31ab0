/*
 * Passes each message with its level to the installed sink, or prints it to standard error when
 * there is none.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace engine {
namespace {

LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

const char* prefixOf(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "log";
}

void write(LogLevel level, std::string_view message) {
    // A null sink is an empty std::function, which tests false and so selects standard error.
    if (auto& sink = currentSink()) {
        sink(level, message);
        return;
    }
    // A string_view need not end in a zero byte, so its length is passed along.
    std::fprintf(stderr, "velune %s: %.*s\n", prefixOf(level), static_cast<int>(message.size()),
                 message.data());
}

} // namespace

void logInfo(std::string_view message) { write(LogLevel::Info, message); }
void logWarning(std::string_view message) { write(LogLevel::Warning, message); }
void logError(std::string_view message) { write(LogLevel::Error, message); }
void setLogSink(LogSink sink) { currentSink() = std::move(sink); }

} // namespace engine
