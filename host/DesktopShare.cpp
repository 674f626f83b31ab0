#include "host/DesktopShare.h"

#include "host/TextEscaping.h"

#include <utility>

namespace host {

std::optional<std::string> sharePageUrl(const std::string& service, const std::string& text,
                                        const std::string& url) {
    if (service == "twitter") {
        return "https://twitter.com/intent/tweet?text=" + percentEncode(text) + "&url=" + percentEncode(url);
    }
    if (service == "facebook") {
        return "https://www.facebook.com/sharer/sharer.php?u=" + percentEncode(url) +
               "&quote=" + percentEncode(text);
    }
    return std::nullopt;
}

DesktopShare::DesktopShare(const HostEventLog& log, bool openBrowser, Opener opener)
    : log_(log), openBrowser_(openBrowser), opener_(std::move(opener)) {}

void DesktopShare::launch(const std::string& service, const std::string& text, const std::string& url,
                          const std::string& imagePath) const {
    const auto page = sharePageUrl(service, text, url);
    if (!page) {
        log_.write("share: unknown service \"" + service + "\", nothing opened");
        return;
    }
    log_.write("share on " + service + ": " + *page);
    if (!imagePath.empty()) log_.write("share: the screenshot to attach is " + imagePath);
    if (openBrowser_ && opener_ && !opener_({"xdg-open", *page})) {
        log_.write("share: no browser could be opened; the page is in the line above");
    }
}

} // namespace host
