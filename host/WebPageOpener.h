#pragma once
// Opens web pages in the desktop's browser (xdg-open, no shell) in place of
// the phone's store and share screens. Only http and https addresses are
// opened, so an address can never name a local file or read as an option.
// When no browser could show the page, one warning says so.

#include "host/HostEventLog.h"
#include "host/ProcessLauncher.h"

#include <functional>
#include <string>
#include <vector>

namespace host {

bool isWebAddress(const std::string& url);

class WebPageOpener {
public:
    // Starts a program from an argument vector and reports how it ended;
    // ProcessLauncher::start by default.
    using Opener = std::function<void(const std::vector<std::string>& argv, ProcessLauncher::ExitHandler onExit)>;
    // What came of a page: true once the browser has it (xdg-open ended
    // well), false when no browser could be opened.
    using Outcome = std::function<void(bool opened)>;

    // Without a browser (headless runs) pages are only logged, and that
    // counts as handed over.
    WebPageOpener(const HostEventLog& log, bool openBrowser, Opener opener);

    // Logs "<what>: <url>" and opens the page; `outcome` follows (at once
    // without a browser, else once xdg-open has ended). An address that is
    // not a web address is logged and refused: false, and no outcome.
    bool open(const std::string& what, const std::string& url, Outcome outcome = {}) const;

private:
    const HostEventLog& log_;
    bool openBrowser_;
    Opener opener_;
};

} // namespace host
