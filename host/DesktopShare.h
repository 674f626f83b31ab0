#pragma once
// Sharing on the desktop: the game has already saved the screenshot; the
// host opens the service's web share page with the text and the URL in the
// browser (xdg-open, no shell) and says where the screenshot is.

#include "host/HostEventLog.h"
#include "host/WebPageOpener.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace host {

// The web share page of "twitter" or "facebook"; nothing for another service.
std::optional<std::string> sharePageUrl(const std::string& service, const std::string& text,
                                        const std::string& url);

class DesktopShare {
public:
    using Opener = WebPageOpener::Opener;

    // Without a browser (headless runs) the page is only logged.
    DesktopShare(const HostEventLog& log, bool openBrowser, Opener opener);

    void launch(const std::string& service, const std::string& text, const std::string& url,
                const std::string& imagePath) const;

private:
    const HostEventLog& log_;
    WebPageOpener browser_;
};

} // namespace host
