/*
 * Installs itself as the log sink and keeps a copy of each line, so a test can search them later.
 */
#pragma once
// Collects the log lines written while it lives.

#include "engine/base/Log.h"

#include <string>
#include <vector>

namespace testsupport {

class LogCapture {
public:
    LogCapture() {
        engine::setLogSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    // Clears the sink rather than restoring an earlier one, so captures must not be nested.
    ~LogCapture() { engine::setLogSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool contains(std::string_view part) const {
        for (const auto& l : lines) {
            if (l.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> lines;
};

} // namespace testsupport
