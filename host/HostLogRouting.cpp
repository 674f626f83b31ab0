#include "host/HostLogRouting.h"

#include "engine/base/Clock.h"
#include "engine/base/ControlEscape.h"
#include "engine/base/FileIO.h"
#include "engine/base/Log.h"

#include <cstdio>
#include <string>

namespace host {
namespace {

const char* levelName(engine::LogLevel level) {
    switch (level) {
    case engine::LogLevel::Info: return "info";
    case engine::LogLevel::Warning: return "warning";
    case engine::LogLevel::Error: return "error";
    }
    return "log";
}

void appendTo(const std::string& path, engine::LogLevel level, std::string_view message) {
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", engine::Clock::now());
    // A host.log that is not a file (a FIFO, a link) is left alone: the lines
    // that matter reach standard error too.
    engine::appendToFile(path, std::string(time) + ' ' + levelName(level) + ": " + singleLine(message) + '\n');
}

} // namespace

std::string escapeForLogLine(std::string_view text) {
    std::string out;
    for (const char ch : text) {
        if (ch == '\\') {
            out += "\\\\";
        } else if (!engine::appendControlEscape(out, static_cast<unsigned char>(ch), "\\x")) {
            out += ch;
        }
    }
    return out;
}

std::string singleLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        if (!engine::appendControlEscape(out, static_cast<unsigned char>(ch), "\\x")) out += ch;
    }
    return out;
}

void routeLogLines(const std::string& hostLogPath, bool verbose) {
    if (hostLogPath.empty() || verbose) {
        engine::setLogSink(nullptr);
        return;
    }
    // The path is captured by value because the sink is used after this function has returned.
    engine::setLogSink([hostLogPath](engine::LogLevel level, std::string_view message) {
        // The host's own events ("host: ...") are in host.log already.
        if (level == engine::LogLevel::Info && message.starts_with("host: ")) return;
        appendTo(hostLogPath, level, message);
        if (level != engine::LogLevel::Info) {
            std::fprintf(stderr, "velune %s: %s\n", levelName(level), singleLine(message).c_str());
        }
    });
}

} // namespace host
