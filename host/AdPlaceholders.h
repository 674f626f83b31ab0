#pragma once
// The desktop's advertisements: no ad network, but clearly marked
// placeholders where the banner and the interstitial would be, which send
// the game the messages a real network would (a click on the banner:
// "ADGOpenUrl"; closing the interstitial: "ADGInterstitialClose").

#include "engine/base/HostBridge.h"

#include <memory>
#include <optional>
#include <string>

namespace host {

class HostEventLog;

struct PixelRect {
    int x = 0;
    int y = 0; // from the top of the window
    int w = 0;
    int h = 0;
    bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

class AdPlaceholders {
public:
    explicit AdPlaceholders(const HostEventLog& log) : log_(log) {}

    // [SECTION] The banner, as the ad network's bridge object sees it
    engine::HostObjectPtr createBanner(const engine::HostArgs& args);
    void bannerCall(const engine::HostObjectPtr& banner, const std::string& method, const engine::HostArgs& args);

    // Where the banner is drawn in a window of the given size; nothing while
    // there is no visible banner.
    std::optional<PixelRect> bannerRect(int windowWidth, int windowHeight) const;
    void clickBanner();

    // [SECTION] The interstitial, shown over everything until closed
    void showInterstitial(const std::string& locationId);
    void finishInterstitial();
    bool isInterstitialShowing() const { return interstitialShowing_; }
    void closeInterstitial();
    // Closes the interstitial by itself after `seconds` of frames (headless
    // runs have nobody to click); nothing means it waits for a click.
    void setInterstitialAutoClose(std::optional<double> seconds) { autoClose_ = seconds; }
    void update(double dt);

    static constexpr const char* kBannerLabel = "AD - banner placeholder";
    static constexpr const char* kInterstitialLabel = "AD - interstitial placeholder (click to close)";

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
    bool interstitialShowing_ = false;
    double interstitialShownFor_ = 0.0;
    std::optional<double> autoClose_;
};

} // namespace host
