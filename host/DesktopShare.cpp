/*
 * Opens a service's share page in the browser and reports the outcome to the game. launch()
 * numbers each share and marks it as waiting; the browser's answer, a refused opening or the
 * returning focus then calls finish(), where the first answer counts. A newer share replaces one
 * still waiting, which then gets no answer of its own.
 */
#include "host/DesktopShare.h"

#include "host/UrlEncoding.h"

#include "platform/MainThreadHandoff.h"
#include "platform/SNSLauncherAndroid.h"

#include <utility>

namespace host {

std::optional<std::string> sharePageUrl(const std::string& service, const std::string& text,
                                        const std::string& url) {
    if (service == "twitter") {
        // Both values are encoded, so an & inside the text cannot begin another parameter.
        return "https://twitter.com/intent/tweet?text=" + percentEncode(text) + "&url=" + percentEncode(url);
    }
    if (service == "facebook") {
        return "https://www.facebook.com/sharer/sharer.php?u=" + percentEncode(url) +
               "&quote=" + percentEncode(text);
    }
    return std::nullopt;
}

DesktopShare::DesktopShare(const HostEventLog& log, HostNotice& notice, bool openBrowser, Opener opener)
    : log_(log), notice_(notice), browser_(log, openBrowser, std::move(opener)) {}

void DesktopShare::launch(const std::string& service, const std::string& text, const std::string& url,
                          const std::string& imagePath) {
    const int share = ++lastShare_;
    waiting_ = share;
    // A focus loss from before this share must not complete it.
    unfocused_ = false;
    const auto page = sharePageUrl(service, text, url);
    if (!page) {
        log_.write("share: unknown service \"" + service + "\", nothing opened");
        finish(share, false);
        return;
    }
    if (!imagePath.empty()) log_.write("share: the screenshot to attach is " + imagePath);
    const std::weak_ptr<DesktopShare*> self = self_;
    const bool accepted = browser_.open("share on " + service, *page, [self, share](bool opened) {
        // self_ is destroyed with this object, so a late answer finds nothing here and stops.
        const auto alive = self.lock();
        if (!alive) return;
        DesktopShare& desktop = **alive;
        // Checked before finish(), which clears waiting_; an outdated failure shows no card.
        if (!opened && desktop.waiting_ == share) desktop.notice_.show(kNoBrowserText);
        desktop.finish(share, opened);
    });
    if (!accepted) finish(share, false);
}

void DesktopShare::windowFocused() {
    if (waiting_ && unfocused_) finish(*waiting_, true);
}

void DesktopShare::finish(int share, bool shared) {
    if (waiting_ != share) return; // answered already, or a newer share took its place
    // Cleared before posting, so a second answer to the same share is dropped above.
    waiting_.reset();
    MainThreadHandoff::post([shared] { SNSLauncherAndroid::onShareFinished(shared); });
}

} // namespace host
