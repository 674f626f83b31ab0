/*
 * Checks an address, logs it and hands it to xdg-open through the given opener. The exit status
 * comes back later and becomes the caller's outcome, or a warning if it is not zero.
 */
#include "host/WebPageOpener.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <utility>

namespace host {

bool isWebAddress(const std::string& url) {
    const auto startsWith = [&url](const std::string& prefix) { return url.rfind(prefix, 0) == 0; };
    // Without the cast, UTF-8 bytes would be negative where char is signed and count as control
    // characters.
    const bool hasControl =
        std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
    for (const std::string scheme : {"https://", "http://"}) {
        if (startsWith(scheme) && url.size() > scheme.size() && !hasControl) return true;
    }
    return false;
}

WebPageOpener::WebPageOpener(const HostEventLog& log, bool openBrowser, Opener opener)
    : log_(log), openBrowser_(openBrowser), opener_(std::move(opener)) {}

bool WebPageOpener::open(const std::string& what, const std::string& url, Outcome outcome) const {
    if (!isWebAddress(url)) {
        log_.write(what + ": \"" + url + "\" is not a web address, nothing opened");
        return false;
    }
    log_.write(what + ": " + url);
    if (!openBrowser_ || !opener_) {
        if (outcome) outcome(true);
        return true;
    }
    // The handler holds its own copies and not `this`, so it may run after open has returned.
    opener_({"xdg-open", url}, [what, outcome = std::move(outcome)](int status) {
        if (status != 0) {
            engine::logWarning(what + ": no browser could be opened (xdg-open " +
                               ProcessLauncher::describeStatus(status) + "); the page is in host.log");
        }
        if (outcome) outcome(status == 0);
    });
    return true;
}

} // namespace host
