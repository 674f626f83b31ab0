/*
 * Looks up a service's web share page and hands it to the page opener. sharePageUrl only builds a
 * string, and launch acts on its answer: no page means a log line and an early return.
 */
#include "host/DesktopShare.h"

#include "host/UrlEncoding.h"

#include <utility>

namespace host {

std::optional<std::string> sharePageUrl(const std::string& service, const std::string& text,
                                        const std::string& url) {
    if (service == "twitter") {
        // Percent encoding keeps an & or # in the text from being read as the end of its
        // parameter.
        return "https://twitter.com/intent/tweet?text=" + percentEncode(text) + "&url=" + percentEncode(url);
    }
    if (service == "facebook") {
        return "https://www.facebook.com/sharer/sharer.php?u=" + percentEncode(url) +
               "&quote=" + percentEncode(text);
    }
    return std::nullopt;
}

DesktopShare::DesktopShare(const HostEventLog& log, bool openBrowser, Opener opener)
    : log_(log), browser_(log, openBrowser, std::move(opener)) {}

void DesktopShare::launch(const std::string& service, const std::string& text, const std::string& url,
                          const std::string& imagePath) const {
    const auto page = sharePageUrl(service, text, url);
    if (!page) {
        log_.write("share: unknown service \"" + service + "\", nothing opened");
        return;
    }
    // The page address carries only the text and the URL, so this line is how the image path gets
    // reported.
    if (!imagePath.empty()) log_.write("share: the screenshot to attach is " + imagePath);
    browser_.open("share on " + service, *page);
}

} // namespace host
