#pragma once
// The desktop's analytics: every screen and event the game reports becomes
// one JSON object on its own line of a log file, for example
//   {"time":1766448000.000,"type":"event","category":"AppCount","action":"StartCount","label":"1","value":1}

#include <string>

namespace host {

class AnalyticsLog {
public:
    explicit AnalyticsLog(std::string path) : path_(std::move(path)) {}

    void sendScreen(const std::string& name) const;
    void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                   int value) const;
    const std::string& path() const { return path_; }

private:
    void append(const std::string& fields) const;

    std::string path_;
};

} // namespace host
