/*
 * Passes the game's advertisement calls on to the Android bridge classes, translating numeric
 * positions into the ad network's texts on the way. One handler is kept for the banner and one for
 * the interstitial. The bridges are given two fixed receive functions, which look up the current
 * handler when a message arrives and call it.
 */
#include "platform/ADGConnection.h"

#include "platform/ADGConnectionForAndroid.h"
#include "platform/ADGInterstitialForAndroid.h"

#include <utility>

namespace {

// Created on first use, so it does not depend on the order in which static objects are
// initialised. It is empty until a banner is requested, and callHandler drops messages until then.
ADGConnection::Handler& bannerHandler() {
    static ADGConnection::Handler handler;
    return handler;
}

ADGConnection::Handler& interstitialHandler() {
    static ADGConnection::Handler handler;
    return handler;
}

// Called on a copy: a handler may replace itself (re-create the banner).
void callHandler(ADGConnection::Handler handler, const char* message, const char* detail) {
    // Calling an empty std::function would throw, and building a std::string from a null pointer
    // is undefined, so both cases are caught here.
    if (handler) handler(message ? message : "", detail ? detail : "");
}

void receiveBannerMessage(const char* message, const char* detail) {
    callHandler(bannerHandler(), message, detail);
}

void receiveInterstitialMessage(const char* message, const char* detail) {
    callHandler(interstitialHandler(), message, detail);
}

} // namespace

void ADGConnection::setup(bool flag) { ADGConnectionForAndroid::setup(flag); }

void ADGConnection::initADG(const std::string& locationId, const std::string& adType, int horizontal,
                            int vertical, Handler handler) {
    // Stored before the banner is created, so a message sent during creation already finds the new
    // handler.
    bannerHandler() = std::move(handler);
    ADGConnectionForAndroid::initADG(locationId, adType, getLocationX(horizontal), getLocationY(vertical),
                                     receiveBannerMessage);
    // Margins can be sent only once a banner object exists, hence after creation. They use
    // whatever heights setup() has stored by then, so setup() belongs before this call.
    ADGConnectionForAndroid::changeMarginADG();
}

void ADGConnection::initADGWithWH(const std::string& locationId, int horizontal, int vertical, int width,
                                  int height, Handler handler) {
    bannerHandler() = std::move(handler);
    // The forms with an explicit size take no ad type from the caller; they send kAdTypeFree.
    ADGConnectionForAndroid::initADGWithWH(locationId, kAdTypeFree, getLocationX(horizontal),
                                           getLocationY(vertical), width, height, receiveBannerMessage);
    ADGConnectionForAndroid::changeMarginADG();
}

void ADGConnection::initADGWithScale(const std::string& locationId, int horizontal, int vertical, int width,
                                     int height, double scale, Handler handler) {
    bannerHandler() = std::move(handler);
    ADGConnectionForAndroid::initADGWithScale(locationId, kAdTypeFree, getLocationX(horizontal),
                                              getLocationY(vertical), width, height, scale,
                                              receiveBannerMessage);
    ADGConnectionForAndroid::changeMarginADG();
}

// The interstitial has its own handler, so creating a banner again leaves this one in place. The
// three numbers are passed through unchanged.
void ADGConnection::initADGInterstitial(const std::string& locationId, int a, int b, int c, Handler handler) {
    interstitialHandler() = std::move(handler);
    ADGInterstitialForAndroid::initADG(locationId, a, b, c, receiveInterstitialMessage);
}

void ADGConnection::showADG() { ADGConnectionForAndroid::showADG(); }
void ADGConnection::hideADG() { ADGConnectionForAndroid::hideADG(); }
void ADGConnection::pauseADG() { ADGConnectionForAndroid::pauseADG(); }
void ADGConnection::resumeADG() { ADGConnectionForAndroid::resumeADG(); }

// Moves the current banner only; the position that moveDefaultLocationADG() returns to remains the
// one given at creation.
void ADGConnection::changeLocationADG(int horizontal, int vertical) {
    ADGConnectionForAndroid::changeLocationADG(getLocationX(horizontal), getLocationY(vertical));
}

void ADGConnection::moveDefaultLocationADG() { ADGConnectionForAndroid::moveDefaultLocationADG(); }
void ADGConnection::finishADG() { ADGConnectionForAndroid::finishADG(); }
void ADGConnection::finishADGInterstitial() { ADGInterstitialForAndroid::finishADG(); }

void ADGConnection::onEnterBackground() {}
void ADGConnection::onEnterForeground() {}

// Any value other than 0 and 1, negative ones included, means the right edge.
std::string ADGConnection::getLocationX(int horizontal) {
    switch (horizontal) {
    case 0: return "LEFT";
    case 1: return "CENTER";
    default: return "RIGHT";
    }
}

// There is no vertical centre: 1 gives "BOTTOM", although the same number means "CENTER"
// horizontally.
std::string ADGConnection::getLocationY(int vertical) { return vertical == 0 ? "TOP" : "BOTTOM"; }
