/*
 * Turns each reported screen or event into one line of JSON appended to the log file, with the
 * time put in front by append().
 */
#include "host/AnalyticsLog.h"

#include "engine/base/Clock.h"
#include "engine/base/FileIO.h"
#include "engine/base/JsonWriter.h"
#include "engine/base/Log.h"

#include <cstdio>
#include <string>

namespace host {

void AnalyticsLog::sendScreen(const std::string& name) const {
    append("\"type\":\"screen\",\"name\":" + engine::jsonQuote(name));
}

void AnalyticsLog::sendEvent(const std::string& category, const std::string& action, const std::string& label,
                             int value) const {
    append("\"type\":\"event\",\"category\":" + engine::jsonQuote(category) + ",\"action\":" + engine::jsonQuote(action) +
           ",\"label\":" + engine::jsonQuote(label) + ",\"value\":" + std::to_string(value));
}

// Takes the object's members already quoted and joined by commas, without braces. A failed write
// loses that record and logs a warning, but the caller is not told.
void AnalyticsLog::append(const std::string& fields) const {
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", engine::Clock::now());
    if (!engine::appendToFile(path_, "{\"time\":" + std::string(time) + ',' + fields + "}\n")) {
        engine::logWarning("analytics: cannot append to " + path_ + " (it must be a regular file)");
    }
}

} // namespace host
