#pragma once
// Sharing on the desktop: the game has already saved the screenshot; the
// host opens the service's web share page with the text and the URL in the
// browser (xdg-open, no shell) and says where the screenshot is. The share
// counts as done, and the game gives its boost, once the page is handed to
// the browser or the window gets the focus back after it; a share no
// browser could open is no share, and a card tells the player so.

#include "host/HostEventLog.h"
#include "host/HostNotice.h"
#include "host/WebPageOpener.h"

#include <memory>
#include <optional>
#include <string>

namespace host {

// The web share page of "twitter" or "facebook"; nothing for another service.
std::optional<std::string> sharePageUrl(const std::string& service, const std::string& text,
                                        const std::string& url);

class DesktopShare {
public:
    using Opener = WebPageOpener::Opener;

    // The dictionary entry of the card shown when no browser could be opened.
    static constexpr const char* kNoBrowserText = "desktopNoBrowserShare";

    // Without a browser (headless runs) the page is only logged, and the
    // share counts as done.
    DesktopShare(const HostEventLog& log, HostNotice& notice, bool openBrowser, Opener opener);
    DesktopShare(const DesktopShare&) = delete;
    DesktopShare& operator=(const DesktopShare&) = delete;

    void launch(const std::string& service, const std::string& text, const std::string& url,
                const std::string& imagePath);
    // The window lost the focus (to the browser, say) and got it back: a
    // share still on its way counts as done. A click that only brought the
    // window to the front does not.
    void windowUnfocused() { unfocused_ = true; }
    void windowFocused();

private:
    // Tells the game, on the main loop's next turn, how its share went.
    void finish(int share, bool shared);

    const HostEventLog& log_;
    HostNotice& notice_;
    // xdg-open's answer may come after this is gone (the process ends).
    std::shared_ptr<DesktopShare*> self_ = std::make_shared<DesktopShare*>(this);
    WebPageOpener browser_;
    int lastShare_ = 0;          // numbers the shares, so a late answer finds its own
    std::optional<int> waiting_; // the share the game still waits for
    bool unfocused_ = false;     // the window lost the focus since that share began
};

} // namespace host
