#pragma once
// The desktop's advertisements: no ad network. The banner's place shows the
// game's tips card and the interstitial's a break card (DesktopCards.h);
// both send the game the messages a real network would (a click on the
// banner: "ADGOpenUrl"; closing the interstitial: "ADGInterstitialClose").

#include "engine/base/Geometry.h"
#include "engine/base/HostBridge.h"

#include <memory>
#include <optional>
#include <string>

namespace host {

class HostEventLog;

class AdPlaceholders {
public:
    explicit AdPlaceholders(const HostEventLog& log) : log_(log) {}

    // [SECTION] The banner, as the ad network's bridge object sees it
    engine::HostObjectPtr createBanner(const engine::HostArgs& args);
    void bannerCall(const engine::HostObjectPtr& banner, const std::string& method, const engine::HostArgs& args);

    // Where the banner is, in design units (origin bottom-left, y up) of a
    // design area of `design`, as on a phone the picture is drawn on:
    // the phone is 360 density-independent units wide. Nothing while there
    // is no visible banner.
    std::optional<engine::Rect> bannerArea(engine::Size design) const;
    void clickBanner();
    // Seconds the banner has been shown (the tips card's clock).
    double bannerShownFor() const { return bannerShownFor_; }

    // [SECTION] The interstitial, shown over everything until closed
    void showInterstitial(const std::string& locationId);
    void finishInterstitial();
    bool isInterstitialShowing() const { return interstitialShowing_; }
    void closeInterstitial();
    // Closes the interstitial by itself after `seconds` of frames (headless
    // runs have nobody to click); nothing means it waits for a click.
    void setInterstitialAutoClose(std::optional<double> seconds) { autoClose_ = seconds; }
    void update(double dt);

private:
    struct Banner {
        std::weak_ptr<engine::HostObject> object; // released by the game's bridge when finished
        std::string adType;
        std::string horizontal = "CENTER";
        std::string vertical = "TOP";
        int width = 0;
        int height = 0;
        double scale = 1.0;
        int margins[4] = {0, 0, 0, 0};
        bool visible = false;
    };

    const HostEventLog& log_;
    Banner banner_;
    double bannerShownFor_ = 0.0;
    bool interstitialShowing_ = false;
    double interstitialShownFor_ = 0.0;
    std::optional<double> autoClose_;
};

} // namespace host
