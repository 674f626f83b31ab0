#pragma once
// Every value more than one screen needs, under one name: store keys, custom
// event names, font and audio settings, menu timing, the language and the
// paths that depend on it, the device class and version, ad ids, store pages
// and the two analytics functions. Stateless: every call recomputes its
// answer, and the device questions ask the host each time.

#include <string>

class Common {
public:
    // [SECTION] Custom events
    static std::string getEnterBackgroundEventName();
    static std::string getEnterForegroundEventName();
    // While in front: the scene writes its state into the game data, to be saved.
    static std::string getAutosaveEventName();
    static std::string getOnActivityLifecycleEventName();

    // [SECTION] Font, buttons, audio, menus
    static std::string getDefaultFontPath();
    static int getDefaultFontSizeLarge();
    static int getDefaultFontSizeMiddle();
    static int getDefaultFontSizeSmall();
    static float getButtonZoomScale();  // pressed buttons are drawn 20 % smaller
    static float getBGMVolume();
    static float getSEVolume();
    static float getMenuChangeActionScale();
    static float getMenuChangeActionDuration();  // seconds

    // [SECTION] Settings store keys
    static std::string getKeySaveData();
    static std::string getKeySaveDataV2();
    static std::string getKeyResetSaveCount();
    static std::string getKeyAppPreviousTime();
    static std::string getKeyAppStartCount();
    static std::string getKeyAppRestartDays();
    static std::string getKeyInterstitialLoadCount();
    static int getInterstitialLoadCountMax();
    // Where the counter starts on a fresh install: the first return home
    // brings no interstitial, the fifth does.
    static int getInterstitialLoadCountAtInstall();
    static std::string getKeyIsDisableReviewDialog();
    static std::string getKeyReviewDialogWaitCount();
    static int getReviewDialogWaitCountMax();
    static std::string getKeyDebugLanguageType();
    // The game menu's volume sliders, 0 to 100 (VolumeSettings.h).
    static std::string getKeyBGMVolumePercent();
    static std::string getKeySEVolumePercent();
    // The notebook's reduced-motion switch, once the player has used it (MotionSettings.h).
    static std::string getKeyReducedMotion();

    // [SECTION] Build settings: ad locations and web pages
    static std::string getAdIdBanner();
    static std::string getAdIdTabletBanner();
    static std::string getAdIdInterstitial();
    static std::string getGetAppURL();
    // The store pages of this game and of the maker's other game, opened by
    // the host (on the desktop: the web page in the browser).
    static void openAppPageURL();
    static void openQuillfenAppPageURL();

    // [SECTION] Language and paths
    static constexpr int kLanguageJapanese = 0;
    static constexpr int kLanguageEnglish = 1;
    static constexpr int kLanguageChinese = 2;
    // From the device's language; the debug language key is never consulted.
    static int getLanguageType();
    static std::string getLanguageStr();  // "ja", "en" or "zh-Hans"
    // A path longer than 63 characters is refused: empty, with one log line.
    static std::string getLayoutDirLanguage(const std::string& fileName);
    static std::string getLayoutDirCommon(const std::string& fileName);
    static std::string getStringsPath();

    // [SECTION] Device, through the host; phone and "1.0.0" when it cannot tell
    static bool isTablet();
    static std::string getAppVersion();

    // [SECTION] Analytics, with the build-wide prefix on the screen name or category.
    // A prefixed name longer than 127 characters is not sent (one log line).
    static void analyticsSendScreen(const std::string& name);
    static void analyticsSendEvent(const std::string& category, const std::string& action, const std::string& label,
                                   int value);
};
