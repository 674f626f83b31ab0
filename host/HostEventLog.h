#pragma once
// host.log in the writable directory: what the desktop did in the phone
// services' place (ads, shares, reminders), one line each, also sent to the
// engine log.

#include <string>
#include <string_view>

namespace host {

class HostEventLog {
public:
    // An empty path logs to the engine log only.
    explicit HostEventLog(std::string path) : path_(std::move(path)) {}

    void write(std::string_view line) const;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace host
