/*
 * Supplies the fixed values, store keys, paths and device answers that other code asks for by
 * name. Language-dependent paths start from getLanguageType, whose code getLanguageStr turns into
 * a folder name for the path functions to build on. Paths and analytics names then pass through
 * withinLimit, where an empty result means refused: the analytics functions drop the call, while
 * the path functions hand the empty string to their caller. Device questions go through
 * askActivity to the host, and an answer that is absent or of the wrong type becomes a default.
 */
#include "common/Common.h"

#include "engine/base/Language.h"
#include "engine/base/Log.h"
#include "platform/GoogleAnalyticsTracker.h"
#include "platform/HostActivity.h"
#include "platform/StorePage.h"

#include <cstddef>
#include <optional>
#include <variant>

namespace {

// Longest path and analytics name the game's fixed buffers held.
constexpr std::size_t kPathLengthMax = 63;
constexpr std::size_t kAnalyticsNameLengthMax = 127;
constexpr const char* kAnalyticsPrefix = "";
constexpr const char* kDefaultAppVersion = "1.0.0";

// Empty (and one log line) when the text is longer than allowed, so that a
// cut-off path or name is never used.
std::string withinLimit(std::string text, std::size_t maxLength, const char* what) {
    // size() counts bytes, not letters: 43 kana in UTF-8 take 129 bytes and are refused as an
    // analytics name. A text of exactly maxLength passes.
    if (text.size() > maxLength) {
        engine::logError(std::string(what) + " longer than " + std::to_string(maxLength) + " characters: " + text);
        return {};
    }
    return text;
}

std::string limitedPath(std::string path) { return withinLimit(std::move(path), kPathLengthMax, "path"); }

std::string prefixedAnalyticsName(const std::string& name) {
    // The prefix counts towards the limit, so a longer one leaves less room for the name itself.
    return withinLimit(kAnalyticsPrefix + name, kAnalyticsNameLengthMax, "analytics name");
}

// The activity's answer, or nothing when the host lacks the activity or the method.
std::optional<engine::HostValue> askActivity(const char* method, const char* signature) {
    const auto activity = getHostActivity();
    if (!activity) {
        return std::nullopt;
    }
    return engine::HostBridge::instance().callOn(activity, method, signature);
}

} // namespace

std::string Common::getEnterBackgroundEventName() { return "EnterBackgroundCustomEvent"; }
std::string Common::getEnterForegroundEventName() { return "EnterForegroundCustomEvent"; }
std::string Common::getAutosaveEventName() { return "AutosaveCustomEvent"; }
std::string Common::getOnActivityLifecycleEventName() { return "OnActivityLifecycleCustomEvent"; }

std::string Common::getDefaultFontPath() { return "font/mplus/mplus-1m-regular.ttf"; }
int Common::getDefaultFontSizeLarge() { return 48; }
int Common::getDefaultFontSizeMiddle() { return 36; }
int Common::getDefaultFontSizeSmall() { return 24; }
// An offset from the normal scale, not a factor: 1 - 0.2 = 0.8.
float Common::getButtonZoomScale() { return -0.2f; }
float Common::getBGMVolume() { return 0.2f; }
float Common::getSEVolume() { return 1.0f; }
float Common::getMenuChangeActionScale() { return 0.9f; }
float Common::getMenuChangeActionDuration() { return 0.1f; }

// A stored value is found only under the key it was saved with, so changing the text of a key cuts
// players off from what they saved under the old one.
std::string Common::getKeySaveData() { return "VASD"; }
std::string Common::getKeySaveDataV2() { return "VASDV2"; }
std::string Common::getKeyResetSaveCount() { return "resetSaveCount"; }
std::string Common::getKeyAppPreviousTime() { return "appPreviousTime"; }
std::string Common::getKeyAppStartCount() { return "appStartCount"; }
std::string Common::getKeyAppRestartDays() { return "appRestartDays"; }
std::string Common::getKeyInterstitialLoadCount() { return "interstitialLoadCount"; }
int Common::getInterstitialLoadCountMax() { return 5; }
// Tied to the maximum, so changing that moves the fresh install's start as well.
int Common::getInterstitialLoadCountAtInstall() { return getInterstitialLoadCountMax(); }
std::string Common::getKeyIsDisableReviewDialog() { return "isDisableReviewDialog"; }
std::string Common::getKeyReviewDialogWaitCount() { return "reviewDialogWaitCount"; }
int Common::getReviewDialogWaitCountMax() { return 5; }
std::string Common::getKeyDebugLanguageType() { return "debugLanguageType"; }
std::string Common::getKeyBGMVolumePercent() { return "bgmVolumePercent"; }
std::string Common::getKeySEVolumePercent() { return "seVolumePercent"; }
std::string Common::getKeyReducedMotion() { return "reducedMotion"; }

std::string Common::getAdIdBanner() { return VELUNE_AD_ID_BANNER; }
std::string Common::getAdIdTabletBanner() { return VELUNE_AD_ID_TABLET_BANNER; }
std::string Common::getAdIdInterstitial() { return VELUNE_AD_ID_INTERSTITIAL; }
std::string Common::getGetAppURL() { return VELUNE_GET_APP_URL; }
void Common::openAppPageURL() { openStorePage(VELUNE_APP_PAGE_URL); }
void Common::openQuillfenAppPageURL() { openStorePage(VELUNE_QUILLFEN_APP_PAGE_URL); }

int Common::getLanguageType() {
    switch (engine::currentLanguage()) {
    case engine::LanguageType::Japanese:
        return kLanguageJapanese;
    case engine::LanguageType::Chinese:
        return kLanguageChinese;
    // Every other device language gets English, so callers have only three codes to handle.
    default:
        return kLanguageEnglish;
    }
}

std::string Common::getLanguageStr() {
    switch (getLanguageType()) {
    case kLanguageJapanese:
        return "ja";
    case kLanguageChinese:
        return "zh-Hans";
    default:
        return "en";
    }
}

std::string Common::getLayoutDirLanguage(const std::string& fileName) {
    // The language folder uses up part of the 63: "cs/zh-Hans/" takes 11 and leaves 52 for
    // fileName, while "cs/ja/" leaves 57. A name that fits in one language can thus be refused in
    // another.
    return limitedPath("cs/" + getLanguageStr() + "/" + fileName);
}

std::string Common::getLayoutDirCommon(const std::string& fileName) { return limitedPath("cs/common/" + fileName); }

std::string Common::getStringsPath() { return limitedPath("text/" + getLanguageStr() + "/strings.xml"); }

bool Common::isTablet() {
    const auto isPhone = askActivity("isPhone", "()Z");
    // The order of the checks matters: the optional must hold a value before it is dereferenced,
    // and std::get throws when the variant holds another type. Either failure gives false, the
    // same as a phone.
    return isPhone && std::holds_alternative<bool>(*isPhone) && !std::get<bool>(*isPhone);
}

std::string Common::getAppVersion() {
    const auto version = askActivity("getVersionName", "()Ljava/lang/String;");
    if (!version || !std::holds_alternative<std::string>(*version)) {
        return kDefaultAppVersion;
    }
    return std::get<std::string>(*version);
}

void Common::analyticsSendScreen(const std::string& name) {
    const std::string screen = prefixedAnalyticsName(name);
    if (!screen.empty()) {
        GoogleAnalyticsTracker::sendScreen(screen.c_str());
    }
}

void Common::analyticsSendEvent(const std::string& category, const std::string& action, const std::string& label,
                                int value) {
    // Only the category carries the prefix and is held to the limit; action and label go out as
    // given, whatever their length.
    const std::string prefixed = prefixedAnalyticsName(category);
    if (!prefixed.empty()) {
        GoogleAnalyticsTracker::sendEvent(prefixed.c_str(), action.c_str(), label.c_str(), value);
    }
}
