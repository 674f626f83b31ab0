#pragma once
// One error convention for the whole engine and game: operations that can
// fail return false / an empty value and write exactly one log line saying
// what went wrong and where. Nothing is thrown on the main paths.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void logInfo(std::string_view message);
void logWarning(std::string_view message);
void logError(std::string_view message);

// Replaces where log lines go (standard error by default). Tests install a
// sink to check what was logged; pass nullptr to restore the default.
using LogSink = std::function<void(LogLevel, std::string_view)>;
void setLogSink(LogSink sink);

} // namespace engine
