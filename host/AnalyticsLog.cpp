/*
 * Turns each report into one line of JSON and appends it to the log file. The senders build just
 * the fields that differ, and append puts the time and the braces around them.
 */
#include "host/AnalyticsLog.h"

#include "engine/base/Clock.h"
#include "engine/base/JsonWriter.h"
#include "engine/base/Log.h"

#include <cstdio>
#include <fstream>

namespace host {

void AnalyticsLog::sendScreen(const std::string& name) const {
    append("\"type\":\"screen\",\"name\":" + engine::jsonQuote(name));
}

void AnalyticsLog::sendEvent(const std::string& category, const std::string& action, const std::string& label,
                             int value) const {
    append("\"type\":\"event\",\"category\":" + engine::jsonQuote(category) + ",\"action\":" + engine::jsonQuote(action) +
           ",\"label\":" + engine::jsonQuote(label) + ",\"value\":" + std::to_string(value));
}

void AnalyticsLog::append(const std::string& fields) const {
    char time[32];
    // Three fixed decimals: a stream's default of six digits would turn 1766448000 into
    // 1.76645e+09.
    std::snprintf(time, sizeof time, "%.3f", engine::Clock::now());
    // Opened anew for each line, in append mode, so earlier lines are kept.
    std::ofstream out(path_, std::ios::app);
    out << "{\"time\":" << time << ',' << fields << "}\n";
    if (!out) engine::logWarning("analytics: cannot append to " + path_);
}

} // namespace host
