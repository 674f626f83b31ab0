/*
 * Sorts raw touches into gestures. Each touch gets a record when it begins; the later handlers
 * look it up by id, and its moved, held and ended flags decide which callback fires. A repeating
 * timer finds holds, and a one-shot timer tells a single tap from a double one. Moves are offered
 * to the two pinch slots first, so a move that feeds a pinch does not also scroll or drag.
 */
#include "room/GestureLayer.h"

#include "engine/base/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/EventListenerTouchAllAtOnce.h"
#include "engine/core/Touch.h"

#include <cmath>

namespace {

const char* const kHoldTimerKey = "GestureLayer.hold";
const char* const kSingleTapTimerKey = "GestureLayer.singleTap";

}  // namespace

// [SECTION] TouchInfo

engine::RefPtr<GestureLayer::TouchInfo> GestureLayer::TouchInfo::create(const engine::Touch* touch) {
    auto info = engine::makeRef<TouchInfo>();
    info->startTime = engine::Clock::now();
    if (touch) {
        info->id = touch->getId();
        info->addPointHistory(touch->getLocation());
    }
    return info;
}

// The result is a bit mask, so diagonals combine two directions: with a tolerance of 100, a path
// ending 150 left of and 3 above its start gives kDirectionLeft | kDirectionUp, which is 5. Zero
// means no direction, as for an empty history.
int GestureLayer::TouchInfo::getDirection(float tolerance) const {
    if (points_.empty()) return 0;
    float dx = points_.back().x - points_.front().x;
    const float dy = points_.back().y - points_.front().y;
    if (dx > -tolerance && dx < tolerance) dx = 0.0f;
    const int horizontal = dx > 0.0f ? kDirectionRight : (dx < 0.0f ? kDirectionLeft : 0);
    const int vertical = dy > 0.0f ? kDirectionUp : (dy < 0.0f ? kDirectionDown : 0);
    return horizontal | vertical;
}

float GestureLayer::TouchInfo::getTotalDistance() const {
    float total = 0.0f;
    // Starts at the second point, so an empty or one-point history gives 0.
    for (std::size_t i = 1; i < points_.size(); ++i) total += points_[i].distance(points_[i - 1]);
    return total;
}

// [SECTION] Life

GestureLayer::GestureLayer() {
    const engine::Size win = engine::Director::instance().getWinSize();
    // A tenth of the window diagonal, so the tolerance scales with the window: 600 by 800 has a
    // diagonal of 1000 and gives 100.
    moveTolerance_ = std::sqrt(win.width * win.width + win.height * win.height) / 10.0f;
}

GestureLayer::~GestureLayer() {
    // The listener's callbacks capture this layer, so it must be unregistered before the layer
    // goes. It is null when init never got as far as creating it.
    if (touchListener_) engine::Director::instance().getEventDispatcher().removeEventListener(touchListener_.get());
    clearTouchInfos();
}

bool GestureLayer::init() {
    if (!Layer::init()) return false;
    touchListener_ = engine::EventListenerTouchAllAtOnce::create();
    touchListener_->onTouchesBegan = [this](const auto& touches, engine::Event* e) { onTouchesBegan(touches, e); };
    touchListener_->onTouchesMoved = [this](const auto& touches, engine::Event* e) { onTouchesMoved(touches, e); };
    touchListener_->onTouchesEnded = [this](const auto& touches, engine::Event* e) { onTouchesEnded(touches, e); };
    touchListener_->onTouchesCancelled = [this](const auto& touches, engine::Event* e) {
        onTouchesCancelled(touches, e);
    };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener_,
                                                                                               this);
    // Holds are polled because a resting finger sends no move events. A hold is therefore reported
    // at the first check after holdTime_, not at that exact moment.
    schedule([this](float) { scheduleHoldHandler(); }, holdCheckInterval_, engine::kRepeatForever, 0.0f,
             kHoldTimerKey);
    return true;
}

float GestureLayer::getTotalDistance(int touchId) const {
    const TouchInfo* info = findInfo(touchId);
    return info ? info->getTotalDistance() : 0.0f;
}

float GestureLayer::getDistanceBetweenTwoTouch(int firstId, int secondId) const {
    const TouchInfo* first = findInfo(firstId);
    const TouchInfo* second = findInfo(secondId);
    if (!first || !second) return 0.0f;
    return first->getLastPointHistory().distance(second->getLastPointHistory());
}

// Fingers still down lose their records, so their later moves and ends are ignored until they
// touch again.
void GestureLayer::clearTouchInfos() {
    clearPendingTap();
    pinchStartDistance_ = pinchLastDistance_ = 0.0f;
    pinchFirstId_ = pinchSecondId_ = -1;
    touchInfos_.clear();
}

// With multi-touch off, just the touch with id 0 takes part.
bool GestureLayer::isEligible(const engine::Touch* touch) const { return multiTouchEnabled_ || touch->getId() == 0; }

GestureLayer::TouchInfo* GestureLayer::findInfo(int id) const {
    const auto it = touchInfos_.find(id);
    return it == touchInfos_.end() ? nullptr : it->second.get();
}

void GestureLayer::clearPendingTap() {
    pendingTapId_ = -1;
    pendingTapTime_ = 0.0;
    pendingTapPosition_ = {};
}

// [SECTION] Raw touches

void GestureLayer::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event*) {
    for (const engine::Touch* touch : touches) {
        if (!isEligible(touch)) continue;
        const engine::Vec2 location = touch->getLocation();
        // Replaces the ended record of an earlier touch with the same id. Records are not erased
        // when a touch ends, which lets the delayed single tap still find its point. The record
        // must also exist before the pinch handler below measures distances.
        touchInfos_[touch->getId()] = TouchInfo::create(touch);
        onDown(location, touch->getId());
        if (pinchEnabled_) pinchActionHandler(touch, false);
    }
}

void GestureLayer::onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event*) {
    for (const engine::Touch* touch : touches) {
        if (!isEligible(touch)) continue;
        TouchInfo* info = findInfo(touch->getId());
        if (!info) continue;
        const engine::Vec2 location = touch->getLocation();
        // Measured from the first point, not along the path, and never reset: a finger that strays
        // past the tolerance and comes back still counts as moved and can no longer tap or hold.
        if (!info->moved && info->getPointHistory(0).distance(location) > moveTolerance_) info->moved = true;
        info->addPointHistory(location);
        const bool consumedByPinch = pinchEnabled_ && pinchActionHandler(touch, false);
        if (consumedByPinch || !info->moved) continue;
        // A hold is granted only to a touch that has not moved, so held and moved together mean
        // that the finger rested first and then set off: a drag.
        if (info->held) {
            onDrag(location, touch->getId());
        } else {
            onScroll(location, touch->getId());
        }
    }
}

void GestureLayer::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event*) {
    for (const engine::Touch* touch : touches) {
        if (!isEligible(touch)) continue;
        // Held for the duration of the callbacks, which may start a new touch.
        const engine::RefPtr<TouchInfo> info = engine::retained(findInfo(touch->getId()));
        if (!info) continue;
        const engine::Vec2 location = touch->getLocation();
        info->addPointHistory(location);
        // Set before the callbacks, so the hold timer skips this record while it stays in the map.
        info->ended = true;
        // A held touch ends as a drag end even if it never moved, and gives no tap, flick or
        // swipe.
        if (info->held) {
            onDragEnded(location, touch->getId());
            continue;
        }
        if (pinchEnabled_) pinchActionHandler(touch, true);
        // While another finger still occupies a pinch slot, this lift belongs to the pinch and is
        // not judged as a tap or swipe.
        if (pinchFirstId_ != -1 || pinchSecondId_ != -1) continue;
        if (info->moved) {
            const double elapsed = engine::Clock::now() - info->startTime;
            const int direction = info->getDirection(moveTolerance_);
            // Time alone separates the two: with flickTime_ at 0.25, a moved touch lifted after
            // 0.2 seconds is a flick, after 0.3 a swipe.
            if (elapsed < flickTime_) {
                onFlick(location, touch->getId(), direction);
            } else {
                onSwipe(location, touch->getId(), direction);
            }
        } else {
            // onTap comes at once for each tap; whether it is single or double is settled
            // afterwards.
            onTap(location, touch->getId());
            tapActionHandler(touch);
        }
    }
}

void GestureLayer::onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event*) {
    for (const engine::Touch* touch : touches) {
        if (!isEligible(touch)) continue;
        TouchInfo* info = findInfo(touch->getId());
        if (!info) continue;
        const engine::Vec2 location = touch->getLocation();
        info->addPointHistory(location);
        // The record is closed without a tap, flick or swipe, even for a held touch.
        info->ended = true;
        onCancelled(location, touch->getId());
        if (pinchEnabled_) pinchActionHandler(touch, true);
    }
}

// [SECTION] Hold, taps and pinch

void GestureLayer::scheduleHoldHandler() {
    const double now = engine::Clock::now();
    const bool pinching = pinchFirstId_ != -1 && pinchSecondId_ != -1;
    // A snapshot: onHold may begin or clear touches.
    std::vector<engine::RefPtr<TouchInfo>> infos;
    for (const auto& [id, info] : touchInfos_) infos.push_back(info);
    for (const auto& info : infos) {
        if (info->id == -1 || info->moved || info->held || info->ended) continue;
        // Two fingers resting in a pinch are not holds. A lone finger in one slot still can be.
        if (pinching && (info->id == pinchFirstId_ || info->id == pinchSecondId_)) continue;
        if (now - info->startTime > holdTime_) {
            // Set before the callback, so each touch reports its hold once.
            info->held = true;
            onHold(info->getLastPointHistory(), info->id);
        }
    }
}

void GestureLayer::tapActionHandler(const engine::Touch* touch) {
    // Stops the earlier tap's timer; otherwise a double tap would be followed by a single one.
    unschedule(kSingleTapTimerKey);
    const double now = engine::Clock::now();
    const engine::Vec2 location = touch->getLocation();
    // A double tap needs the same touch id, closeness in place and closeness in time, counted from
    // release to release: 0.15 seconds apart passes the 0.2 limit, 0.25 does not.
    if (touch->getId() == pendingTapId_ && now - pendingTapTime_ <= doubleTapInterval_ &&
        pendingTapPosition_.distance(location) <= moveTolerance_) {
        clearPendingTap();
        onDoubleTap(location);
        return;
    }
    pendingTapId_ = touch->getId();
    pendingTapTime_ = now;
    pendingTapPosition_ = location;
    // The single tap is held back for the whole interval, since a second tap may still turn it
    // into a double.
    scheduleOnce([this](float) { scheduleSingleTapHandler(); }, static_cast<float>(doubleTapInterval_),
                 kSingleTapTimerKey);
}

void GestureLayer::scheduleSingleTapHandler() {
    if (pendingTapId_ < 0) return;
    const TouchInfo* info = findInfo(pendingTapId_);
    const engine::Vec2 point = info ? info->getLastPointHistory() : engine::Vec2{};
    // The pending tap is cleared before the callback, which may then begin afresh; the point was
    // copied beforehand.
    clearPendingTap();
    if (info) onSingleTap(point);
}

// Returns true only when both slots are filled and the move was reported as a pinch; the caller
// then skips its own gesture. An ending touch frees its slot and returns false.
bool GestureLayer::pinchActionHandler(const engine::Touch* touch, bool ending) {
    const int id = touch->getId();
    if (ending) {
        if (id == -1 || (id != pinchFirstId_ && id != pinchSecondId_)) return false;
        if (pinchFirstId_ != -1 && pinchSecondId_ != -1) {
            const float d = getDistanceBetweenTwoTouch(pinchFirstId_, pinchSecondId_);
            // Scale is relative to the distance at the pinch's start: 200 apart at first and 300
            // now gives 1.5. A zero start would divide by zero, so it counts as 1.
            const float scale = pinchStartDistance_ == 0.0f ? 1.0f : d / pinchStartDistance_;
            onPinchEnded(scale, pinchFirstId_, pinchSecondId_);
        }
        (id == pinchFirstId_ ? pinchFirstId_ : pinchSecondId_) = -1;
        // The other finger keeps its slot, and the next finger to fill the free one sets a new
        // start distance.
        pinchStartDistance_ = pinchLastDistance_ = 0.0f;
        return false;
    }
    bool assigned = false;
    if (id != pinchFirstId_ && id != pinchSecondId_) {
        if (pinchFirstId_ == -1) {
            pinchFirstId_ = id;
        } else if (pinchSecondId_ == -1) {
            pinchSecondId_ = id;
        } else {
            // A third finger is left to its own gestures.
            return false;
        }
        assigned = true;
    }
    if (pinchFirstId_ == -1 || pinchSecondId_ == -1) return false;
    // The second finger's arrival sets the baseline, so the first report has scale 1.
    if (assigned) pinchStartDistance_ = pinchLastDistance_ = getDistanceBetweenTwoTouch(pinchFirstId_, pinchSecondId_);
    const float d = getDistanceBetweenTwoTouch(pinchFirstId_, pinchSecondId_);
    const float scale = pinchStartDistance_ == 0.0f ? 1.0f : d / pinchStartDistance_;
    onPinchAction(scale, pinchFirstId_, pinchSecondId_);
    // In or out is judged against the previous report, not the start: from 100 to 180 and back to
    // 150 reports onPinchIn with scale 1.5. An unchanged distance counts as out.
    if (d < pinchLastDistance_) {
        onPinchIn(scale, pinchFirstId_, pinchSecondId_);
    } else {
        onPinchOut(scale, pinchFirstId_, pinchSecondId_);
    }
    pinchLastDistance_ = d;
    return true;
}
