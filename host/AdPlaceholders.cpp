/*
 * Keeps the state of one banner and one interstitial and turns it into a rectangle to draw in, log
 * lines and messages to the game. Creating a banner replaces the remembered one, and calls on a
 * replaced banner are dropped. Since just a weak reference is kept here, a banner whose object has
 * been released has no area and takes no clicks. update moves both clocks: the banner's stands
 * still while an interstitial shows, and the interstitial's can close it.
 */
#include "host/AdPlaceholders.h"

#include "host/HostEventLog.h"

#include "platform/ADGConnectionForAndroid.h"
#include "platform/ADGInterstitialForAndroid.h"
#include "platform/HostActivity.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

// A missing argument reads as an empty string.
std::string text(const engine::HostArgs& args, std::size_t i) {
    return i < args.size() ? engine::hostStringToUtf8(args[i]) : std::string();
}

// A missing argument, or one that is not an int, reads as 0; get_if returns null where std::get
// would throw.
int integer(const engine::HostArgs& args, std::size_t i) {
    const int* value = i < args.size() ? std::get_if<int>(&args[i]) : nullptr;
    return value ? *value : 0;
}

struct Extent {
    double w;
    double h;
};

// The banner's size in density-independent pixels, as the ad network knows it.
Extent bannerSize(const std::string& adType, int width, int height, double scale) {
    // Two types have fixed sizes and ignore the given ones; otherwise 300 by 100 at scale 0.5
    // gives 150 by 50.
    if (adType == "TABLET") return {728, 90};
    if (adType == "SP") return {320, 50};
    return {width * scale, height * scale};
}

} // namespace

engine::HostObjectPtr AdPlaceholders::createBanner(const engine::HostArgs& args) {
    auto object = std::make_shared<engine::HostObject>(kAdBridgeClassName);
    // Clears the margins and visibility of the previous banner too, so the new one stays hidden
    // until startADG or showADG.
    banner_ = Banner{};
    banner_.object = object;
    banner_.adType = text(args, 1);
    banner_.horizontal = text(args, 2);
    banner_.vertical = text(args, 3);
    banner_.width = integer(args, 4);
    banner_.height = integer(args, 5);
    const double* scale = args.size() > 6 ? std::get_if<double>(&args[6]) : nullptr;
    banner_.scale = scale ? *scale : 1.0;
    log_.write("ads: banner placeholder created for location " + text(args, 0) + " (" + banner_.adType + ", " +
               banner_.horizontal + " " + banner_.vertical + ")");
    return object;
}

void AdPlaceholders::bannerCall(const engine::HostObjectPtr& banner, const std::string& method,
                                const engine::HostArgs& args) {
    if (banner != banner_.object.lock()) return; // an older banner
    if (method == "startADG" || method == "showADG") {
        // The clock restarts just on the step from hidden to shown; showing a visible banner again
        // leaves the current tip in place.
        if (!banner_.visible) bannerShownFor_ = 0.0;
        banner_.visible = true;
    } else if (method == "hideADG") {
        banner_.visible = false;
    } else if (method == "changeLocationADG") {
        banner_.horizontal = text(args, 0);
        banner_.vertical = text(args, 1);
    } else if (method == "changeMarginADG") {
        // The order is left, top, right, bottom, as bannerArea reads them.
        for (std::size_t i = 0; i < 4; ++i) banner_.margins[i] = integer(args, i);
    }
}

std::optional<engine::Rect> AdPlaceholders::bannerArea(engine::Size design) const {
    if (banner_.object.expired() || !banner_.visible || design.width <= 0 || design.height <= 0) return std::nullopt;
    const auto [w, h] = bannerSize(banner_.adType, banner_.width, banner_.height, banner_.scale);
    // A design 720 wide gives 2 units per density-independent unit, so an "SP" banner of 320 by 50
    // covers 640 by 100.
    const float perUnit = design.width / 360.0f;
    const auto margin = [&](int i) { return static_cast<float>(banner_.margins[i]) * perUnit; };
    engine::Rect area;
    area.size.width = std::min(design.width, static_cast<float>(w) * perUnit);
    area.size.height = std::min(design.height, static_cast<float>(h) * perUnit);
    if (banner_.horizontal == "LEFT") {
        area.origin.x = margin(0);
    } else if (banner_.horizontal == "RIGHT") {
        area.origin.x = design.width - area.size.width - margin(2);
    } else {
        // Any word but LEFT and RIGHT centres the banner, and the side margins then play no part.
        area.origin.x = (design.width - area.size.width) / 2;
    }
    // y runs upwards, so a top banner is measured down from the design height: 1280 - 100 - 0 puts
    // its lower edge at 1180. Any word but TOP means the bottom.
    area.origin.y = banner_.vertical == "TOP" ? design.height - area.size.height - margin(1) : margin(3);
    return area;
}

void AdPlaceholders::clickBanner() {
    if (banner_.object.expired() || !banner_.visible) return;
    log_.write("ads: banner placeholder clicked (no advertisement on the desktop)");
    ADGConnectionForAndroid::receiveAdMessage("ADGOpenUrl", "");
}

void AdPlaceholders::showInterstitial(const std::string& locationId) {
    interstitialShowing_ = true;
    interstitialShownFor_ = 0.0;
    log_.write("ads: interstitial placeholder shown for location " + locationId);
}

// Ends the interstitial without a message to the game, unlike closeInterstitial.
void AdPlaceholders::finishInterstitial() {
    if (interstitialShowing_) log_.write("ads: interstitial placeholder finished");
    interstitialShowing_ = false;
}

void AdPlaceholders::closeInterstitial() {
    if (!interstitialShowing_) return;
    // Cleared before the message goes out, so an interstitial started in answer to it is not
    // switched off again here.
    interstitialShowing_ = false;
    log_.write("ads: interstitial placeholder closed");
    ADGInterstitialForAndroid::receiveAdMessage("ADGInterstitialClose", "");
}

void AdPlaceholders::update(double dt) {
    if (banner_.visible && !interstitialShowing_) bannerShownFor_ += dt;
    // Without an auto-close time the interstitial's clock does not run at all.
    if (!interstitialShowing_ || !autoClose_) return;
    interstitialShownFor_ += dt;
    // With a limit of 1.0 and frames of 0.25 seconds, the fourth frame closes it.
    if (interstitialShownFor_ >= *autoClose_) closeInterstitial();
}

} // namespace host
