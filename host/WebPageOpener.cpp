/*
 * Checks an address, logs it, and then hands it to the opener callback if a browser is wanted.
 */
#include "host/WebPageOpener.h"

#include <algorithm>
#include <utility>

namespace host {

bool isWebAddress(const std::string& url) {
    const auto startsWith = [&url](const std::string& prefix) { return url.rfind(prefix, 0) == 0; };
    const bool hasControl =
        std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
    for (const std::string scheme : {"https://", "http://"}) {
        if (startsWith(scheme) && url.size() > scheme.size() && !hasControl) return true;
    }
    return false;
}

// Keeps a reference to the log, which must outlive this object.
WebPageOpener::WebPageOpener(const HostEventLog& log, bool openBrowser, Opener opener)
    : log_(log), openBrowser_(openBrowser), opener_(std::move(opener)) {}

bool WebPageOpener::open(const std::string& what, const std::string& url) const {
    if (!isWebAddress(url)) {
        log_.write(what + ": \"" + url + "\" is not a web address, nothing opened");
        return false;
    }
    log_.write(what + ": " + url);
    // In a run without a browser the page is logged, yet the result is false because nothing
    // opened.
    if (!openBrowser_ || !opener_) return false;
    if (!opener_({"xdg-open", url})) {
        log_.write(what + ": no browser could be opened; the page is in the line above");
        return false;
    }
    return true;
}

} // namespace host
