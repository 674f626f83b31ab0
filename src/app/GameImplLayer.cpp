/*
 * Runs the game scene around one rules record that the room and the main UI share with this layer
 * by pointer. Each frame advances the boost and the tap-stock refill, switches the music back and
 * plays requested sounds. Custom events copy the clocks and hairballs into the game data or bring
 * them back; writing that data to storage is left to the application. The banner follows the
 * layer's entry and exit as well as the host activity's lifecycle.
 */
#include "app/GameImplLayer.h"

#include "common/Common.h"
#include "common/TextDictionary.h"
#include "room/MainRoomLayer.h"
#include "room/RoomSounds.h"
#include "ui/MainUILayer.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/EventCustom.h"
#include "engine/core/EventListenerCustom.h"
#include "model/GameData.h"
#include "model/NewIcon.h"
#include "platform/ADGConnection.h"
#include "platform/LocalNotification.h"
#include "util/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Has to differ from GameApplication::kNotStartedReminderId (0), since both reminders can be
// pending at once.
constexpr int kCleaningNotificationId = 1;
constexpr int kBannerCentre = 1;
constexpr int kBannerTop = 0;

engine::EventDispatcher& dispatcher() { return engine::Director::instance().getEventDispatcher(); }

}  // namespace

engine::RefPtr<GameImplLayer> GameImplLayer::create() { return engine::createWithInit<GameImplLayer>(); }

GameImplLayer::GameImplLayer() {
    backgroundListener_ = engine::EventListenerCustom::create(Common::getEnterBackgroundEventName(),
                                                              [this](engine::EventCustom*) { saveSceneState(); });
    foregroundListener_ = engine::EventListenerCustom::create(Common::getEnterForegroundEventName(),
                                                              [this](engine::EventCustom*) { resumeSceneState(); });
    autosaveListener_ = engine::EventListenerCustom::create(Common::getAutosaveEventName(),
                                                            [this](engine::EventCustom*) { writeSceneState(); });
    lifecycleListener_ = engine::EventListenerCustom::create(
        Common::getOnActivityLifecycleEventName(), [this](engine::EventCustom* e) { onActivityLifecycleListener(e); });
    // Listeners with a fixed priority are not bound to a node, and their lambdas hold a raw this.
    // The destructor therefore has to remove each one, and a new listener must be added to both
    // loops.
    for (const auto* listener : {&backgroundListener_, &foregroundListener_, &autosaveListener_, &lifecycleListener_}) {
        dispatcher().addEventListenerWithFixedPriority(*listener, 1);
    }
}

GameImplLayer::~GameImplLayer() {
    for (const auto* listener : {&backgroundListener_, &foregroundListener_, &autosaveListener_, &lifecycleListener_}) {
        dispatcher().removeEventListener(listener->get());
    }
}

bool GameImplLayer::init() {
    if (!Layer::init()) return false;
    GameData::GameRulesData& data = getGameData().gameRulesData;
    data.lastTapTime = engine::Clock::now();
    rules_.boostTime.duration = GameData::kBoostTime;
    rules_.restoreBoost();
    rules_.tapHairballRecoveryTime.duration = GameData::kTapHairballRecoveryTime;
    // Continues from the saved start, so time spent away counts towards the refill and the first
    // frames can pay it out.
    rules_.tapHairballRecoveryTime.restart(data.tapHairballRecoveryStartTime);
    const engine::RefPtr<MainRoomLayer> room = MainRoomLayer::create(&rules_);
    if (!room) {
        engine::logError("GameImplLayer: the room cannot be built; the game scene stays empty");
        return false;
    }
    addChild(room);
    // The child list holds the owning reference; this raw pointer is good only while the room
    // stays a child.
    room_ = room.get();
    const engine::RefPtr<MainUILayer> mainUI = MainUILayer::create(&rules_);
    // Unlike the room, the main UI may be missing: the game then runs without it and mainUI_ stays
    // null, so callers of getMainUI() have to check.
    if (mainUI) {
        mainUI->setRoom(room_);
        addChild(mainUI);
        mainUI_ = mainUI.get();
    }
    util::AudioManager::instance().playBGM(roomsound::kNormalMusic, true);
    scheduleUpdate();
    return true;
}

void GameImplLayer::onEnter() {
    Layer::onEnter();
    initADG();
}

void GameImplLayer::onExit() {
    Layer::onExit();
    ADGConnection::finishADG();
}

// [SECTION] The frame

void GameImplLayer::update(float dt) {
    Layer::update(dt);
    GameData::GameRulesData& data = getGameData().gameRulesData;
    if (data.isBoost) {
        rules_.boostTime.update();
        if (rules_.boostTime.isExpired()) data.isBoost = false;
    }
    util::AudioManager& audio = util::AudioManager::instance();
    // The flag is set but nothing plays, so the boost music has ended. Clearing the flag makes the
    // looping normal music start once and not on every frame.
    if (rules_.isBoostBGM && !audio.isPlayingBGM()) {
        rules_.isBoostBGM = false;
        audio.playBGM(roomsound::kNormalMusic, true);
    }
    updateTapHairballRecovery();
    checkNewIcon();
    // However often the sound was requested since the last frame, it plays once.
    if (rules_.isGatherSoundRequest) audio.playSE(roomsound::kGather, false);
    rules_.isGatherSoundRequest = false;
}

// Adds one refill for each full duration that has passed. With 3.6 durations elapsed, intervals is
// 3 and the stock grows by three refills, up to its maximum; the remaining 0.6 is dropped, as the
// clock restarts from now.
void GameImplLayer::updateTapHairballRecovery() {
    GameRules::Stopwatch& clock = rules_.tapHairballRecoveryTime;
    clock.update();
    if (!clock.isExpired()) return;
    // Clamped as a double: a clock far from the saved start must not
    // overflow the conversion, nor a damaged stock the sum.
    constexpr int kMostIntervals = GameData::kTapHairballMax / GameData::kTapHairballRecoveryNum;
    const double due = clock.elapsed / clock.duration;
    // A due value that is infinite or not a number counts as no refill, because converting it to
    // int would be undefined.
    const int intervals = std::isfinite(due) ? static_cast<int>(std::clamp(due, 0.0, double{kMostIntervals})) : 0;
    int& stock = getGameData().gameRulesData.tapHairballNum;
    stock = std::clamp(stock, 0, GameData::kTapHairballMax);
    stock = std::min(stock + intervals * GameData::kTapHairballRecoveryNum, GameData::kTapHairballMax);
    // Restarts even when the stock is full, so waiting at the maximum saves up no refills.
    clock.restart(engine::Clock::now());
}

// [SECTION] Background and foreground

void GameImplLayer::saveSceneState() {
    writeSceneState();
    if (getGameData().settingData.isNotification) scheduleCleaningReminder();
}

// Boost and dream are stored as elapsed time, the refill and the dream wait as start times; a
// clock restarted from a saved start also counts the time away. Needs the room, so it may run only
// after init() has succeeded.
void GameImplLayer::writeSceneState() {
    GameData::GameRulesData& data = getGameData().gameRulesData;
    data.boostElapsedTime = rules_.boostTime.elapsed;
    data.tapHairballRecoveryStartTime = rules_.tapHairballRecoveryTime.start;
    data.dreamElapsedTime = rules_.dreamTime.elapsed;
    data.dreamWaitStartTime = rules_.dreamWaitTime.start;
    room_->saveHairballs();
}

void GameImplLayer::scheduleCleaningReminder() {
    const int free = GameData::kActiveHairballMax - room_->getHairballPool().countActive();
    // A full room has nothing more to gain, so no reminder is due.
    if (free < 1) return;
    char key[32];
    std::snprintf(key, sizeof key, "notificatinonCleaning%02d", engine::randomInt(1, 5));
    // Seconds until production would fill the free places. If 5 were free and each interval added
    // 2, that would be 2.5 intervals; the cast to float keeps the half that integer division would
    // lose.
    const float delay = static_cast<float>(free) / GameData::kResumeAddNumPerCount * GameData::kAutoHairballInterval;
    LocalNotification::schedule(kCleaningNotificationId, static_cast<int>(std::lround(delay)), getDictionaryText(key), 1);
}

void GameImplLayer::resumeSceneState() {
    rules_.restoreBoost();
    room_->resumeHairballs();
    const GameData::GameRulesData& data = getGameData().gameRulesData;
    // The dream clock goes on from its saved elapsed time, and only if a dream was running. The
    // refill clock needs no step here, as the next update() catches up from its start.
    if (data.isDreamTimer) rules_.dreamTime.resume(data.dreamElapsedTime);
}

// [SECTION] Banner

void GameImplLayer::onActivityLifecycleListener(engine::EventCustom* event) {
    engine::logInfo("GameImplLayer::onActivityLifecycleListener()");
    const auto* text = event ? static_cast<const std::string*>(event->getUserData()) : nullptr;
    // Copied at once, because the sender's string lives only as long as the dispatch. A missing
    // event or missing data becomes an empty string, which matches neither state.
    const std::string data = text ? *text : std::string();
    engine::logInfo("dataStr: " + data);
    if (data == "onCreated") {
        // The first "onCreated" does nothing, since onEnter() sets up the banner. Only a banner
        // finished by "onDestroyed" is built again, and a repeated "onDestroyed" finishes it just
        // once.
        if (isFinishedBanner_) {
            initADG();
            isFinishedBanner_ = false;
        }
    } else if (data == "onDestroyed") {
        if (!isFinishedBanner_) {
            ADGConnection::finishADG();
            isFinishedBanner_ = true;
        }
    }
}

void GameImplLayer::initADG() {
    const bool tablet = Common::isTablet();
    const std::string locationId = tablet ? Common::getAdIdTabletBanner() : Common::getAdIdBanner();
    ADGConnection::initADG(locationId, tablet ? "TABLET" : "SP", kBannerCentre, kBannerTop,
                           [](const std::string& message, const std::string&) {
                               // Counts only the message for an opened link; other banner messages
                               // are ignored.
                               if (message == "ADGOpenUrl") Common::analyticsSendEvent("GameCount", "Boost", "AdNormal", 1);
                           });
}
