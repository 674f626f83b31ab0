/*
 * The constructor puts a sink into the engine's log that appends to two parallel vectors, and the
 * query methods read those vectors afterwards. Make the capture before the call whose messages
 * matter.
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
        // The sink holds this object's address, which is why copying is deleted. The destructor
        // sets no sink at all rather than an earlier one, so captures do not nest.
        engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
            lines.emplace_back(line);
            levels.push_back(level);
        });
    }
    ~LogCapture() { engine::setLogSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool contains(std::string_view part) const {
        for (const auto& l : lines) {
            if (l.find(part) != std::string::npos) return true;
        }
        return false;
    }

    // The lines logged at `level`.
    std::vector<std::string> linesAt(engine::LogLevel level) const {
        std::vector<std::string> found;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (levels[i] == level) found.push_back(lines[i]);
        }
        return found;
    }

    std::vector<std::string> lines;
    // Pushed together with lines, so index i means the same entry in both.
    std::vector<engine::LogLevel> levels;  // of each line
};

} // namespace testsupport
