/*
 * Drives the game through launch, background, foreground and autosave. Launch settles the view and
 * design size first, then the stored settings and game data, and shows the logo scene last. Going
 * to the background lets listeners put their state into the shared game data before it is saved,
 * then halts the engine and the services; coming back undoes this in the opposite order. An
 * autosave does only the storing part, so play goes on undisturbed.
 */
#include "app/GameApplication.h"

#include "app/AppStart.h"
#include "common/Common.h"
#include "common/VolumeSettings.h"
#include "app/LogoLayer.h"
#include "common/TextDictionary.h"
#include "model/GameData.h"
#include "model/Persistence.h"
#include "platform/ADGConnection.h"
#include "platform/GoogleAnalyticsTracker.h"
#include "platform/LocalNotification.h"
#include "platform/SNSLauncher.h"
#include "util/AudioManager.h"

#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/SettingsStore.h"
#include "engine/core/Director.h"

#include <cstdio>

namespace {

engine::Director& director() { return engine::Director::instance(); }

// "%4.fx%4.f": each side rounded and right-aligned in four characters.
std::string sizeLabel(float width, float height) {
    // A 720 by 1280 view gives " 720x1280", with a leading space because 720 has three digits.
    // snprintf cuts off whatever would not fit in the buffer.
    char text[64];
    std::snprintf(text, sizeof text, "%4.fx%4.f", width, height);
    return text;
}

// Every key exists in the store afterwards, with its value or its default.
void touchSettingsKeys() {
    // Each key is read with a default and written straight back, so a stored value stays as it was
    // and a missing one gets the default.
    auto& store = engine::SettingsStore::instance();
    for (const auto& key : {Common::getKeySaveData(), Common::getKeySaveDataV2()}) {
        store.setData(key, store.getData(key, {}));
    }
    for (const auto& key : {Common::getKeyResetSaveCount(), Common::getKeyAppPreviousTime(),
                            Common::getKeyAppStartCount(), Common::getKeyAppRestartDays()}) {
        store.setInteger(key, store.getInteger(key, 0));
    }
    const std::string interstitial = Common::getKeyInterstitialLoadCount();
    // The default here is the count meant for a new install, not 0.
    store.setInteger(interstitial, store.getInteger(interstitial, Common::getInterstitialLoadCountAtInstall()));
    store.setBool(Common::getKeyIsDisableReviewDialog(), store.getBool(Common::getKeyIsDisableReviewDialog(), false));
    store.setInteger(Common::getKeyReviewDialogWaitCount(), store.getInteger(Common::getKeyReviewDialogWaitCount(), 0));
    // Defaults to -1, so a key that was never set can be told from a stored 0.
    store.setInteger(Common::getKeyDebugLanguageType(), store.getInteger(Common::getKeyDebugLanguageType(), -1));
}

void scheduleNotStartedReminder() {
    // The drawn number picks one of several texts and is padded to two digits: 3 gives the key
    // "notificatinonNotStarted03".
    char key[64];
    std::snprintf(key, sizeof key, "notificatinonNotStarted%02d", engine::randomInt(1, 5));
    LocalNotification::schedule(GameApplication::kNotStartedReminderId, GameApplication::kNotStartedReminderDelay,
                                getDictionaryText(key), 2);
}

} // namespace

void GameApplication::initContextAttributes() { contextAttributes_ = ContextAttributes{}; }

bool GameApplication::applicationDidFinishLaunching() {
    // The view is the host's window; a host without one (tests) gets a
    // portrait view of the design size.
    if (director().getFrameSize().width <= 0 || director().getFrameSize().height <= 0) {
        engine::logInfo(std::string("GameApplication: no view yet, creating ") + kViewName);
        director().setFrameSize(720, 1280);
    }
    // Read after the fallback above, so a host without a view counts as 720x1280. The test is
    // strict: a square view is treated as portrait.
    const auto frame = director().getFrameSize();
    const bool landscape = frame.width > frame.height;

    engine::FileUtils::instance().setSearchPaths({"data"});
    director().setDesignResolutionSize(landscape ? 1280.0f : 720.0f, landscape ? 720.0f : 1280.0f);
    director().setAnimationInterval(kFrameInterval);

    ADGConnection::setup(true);
    GoogleAnalyticsTracker::setup(GoogleAnalyticsData{VELUNE_ANALYTICS_TRACKING_ID});

    {
        // The default keys and the start record go to the disk in one write.
        engine::SettingsStore::Batch defaults(engine::SettingsStore::instance());
        touchSettingsKeys();
        recordAppStart();
    }

    // The visible size depends on the design resolution, so it is read only after that has been
    // set.
    const auto visible = director().getVisibleSize();
    Common::analyticsSendEvent("Resolution", "VisibleSize", sizeLabel(visible.width, visible.height), 1);
    Common::analyticsSendEvent("Resolution", "FrameSize", sizeLabel(frame.width, frame.height), 1);

    initGameData();

    // The volumes come from the player's settings, which are there only once initGameData has run;
    // they are set before the first scene starts.
    const auto& settings = getGameData().settingData;
    util::AudioManager::instance().setBGMVolume(getEffectiveVolume(VolumeChannel::Music, settings.isBGM));
    util::AudioManager::instance().setSEVolume(getEffectiveVolume(VolumeChannel::Effects, settings.isSE));

    director().runWithScene(LogoLayer::createScene());
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    // The game scene stores its clocks and hairballs first, so they are saved below.
    director().getEventDispatcher().dispatchCustomEvent(Common::getEnterBackgroundEventName());

    // The order counts: the taps are reported before they are reset, and the reset and the time
    // are set before saveGameData, so the saved data starts the next stretch of play at 0 and no
    // tap is reported twice.
    GameData& data = getGameData();
    Common::analyticsSendEvent("GameCount", "TapCount", std::to_string(data.foregroundTapCount), 1);
    data.lastBackgroundTime = engine::Clock::now();
    data.foregroundTapCount = 0;
    saveGameData();

    // Due 259200 seconds (3 days) from now unless the player returns earlier, as
    // applicationWillEnterForeground cancels it.
    if (data.settingData.isNotification) scheduleNotStartedReminder();

    stopAnimation();
    director().pause();
    ADGConnection::onEnterBackground();
    SNSLauncher::onEnterBackground();
    util::AudioManager::instance().pauseAll();
}

// Audio, sharing and ads resume in the reverse of the order they were stopped in. The return is
// also recorded as a start. The event goes out last, so its listeners find the director and the
// animation running again.
void GameApplication::applicationWillEnterForeground() {
    util::AudioManager::instance().resumeAll();
    SNSLauncher::onEnterForeground();
    ADGConnection::onEnterForeground();
    LocalNotification::cancelAll();
    recordAppStart();
    director().resume();
    startAnimation();
    director().getEventDispatcher().dispatchCustomEvent(Common::getEnterForegroundEventName());
}

void GameApplication::applicationWillAutosave() {
    // The same game data as on going to the background, but the player plays on:
    // no pause, no reminder, no tap-count event.
    director().getEventDispatcher().dispatchCustomEvent(Common::getAutosaveEventName());
    // Saved after the event, so it includes what the listeners have just stored.
    // lastBackgroundTime and the tap count are left alone, since the player has not gone away.
    saveGameData();
}

// A resize changes nothing here: the design resolution stays as chosen at launch.
void GameApplication::applicationScreenSizeChanged(int /*width*/, int /*height*/) {}
