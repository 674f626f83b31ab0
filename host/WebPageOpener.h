#pragma once
// Opens web pages in the desktop's browser (xdg-open, no shell) in place of
// the phone's store and share screens. Only http and https addresses are
// opened, so an address can never name a local file or read as an option.

#include "host/HostEventLog.h"

#include <functional>
#include <string>
#include <vector>

namespace host {

bool isWebAddress(const std::string& url);

class WebPageOpener {
public:
    // Starts a program from an argument vector; ProcessLauncher::start by default.
    using Opener = std::function<bool(const std::vector<std::string>& argv)>;

    // Without a browser (headless runs) pages are only logged.
    WebPageOpener(const HostEventLog& log, bool openBrowser, Opener opener);

    // Logs "<what>: <url>" and opens the page; an address that is not a web
    // address is logged and refused. False when nothing was opened.
    bool open(const std::string& what, const std::string& url) const;

private:
    const HostEventLog& log_;
    bool openBrowser_;
    Opener opener_;
};

} // namespace host
