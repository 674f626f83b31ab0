/*
 * Holds the running scene and drives the frames: tick() first carries out a pending scene change,
 * then releases held touches, then updates the actions and the scheduler. replaceScene() merely
 * records the next scene, so the old one is not torn down in the middle of its own callback. The
 * viewport is derived from the design and frame sizes, so changing either one recomputes it.
 */
#include "engine/core/Director.h"

#include "engine/base/Language.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

namespace {

constexpr Size kDefaultDesignSize{1280.0f, 720.0f};

} // namespace

Director& Director::instance() {
    // Never destroyed: nodes that outlive main still reach it from their
    // destructors. Its scene and everything else stay reachable to the end.
    static Director* const director = new Director();
    return *director;
}

Director::Director()
    : designSize_(kDefaultDesignSize), frameSize_(kDefaultDesignSize),
      viewport_(ViewportMapping::showAll(designSize_, frameSize_)) {}

// [SECTION] Scenes

void Director::runWithScene(const RefPtr<Scene>& scene) {
    if (runningScene_ || nextScene_) {
        logWarning("Director::runWithScene: a scene already runs; replacing it");
    }
    replaceScene(scene);
}

void Director::replaceScene(const RefPtr<Scene>& scene) {
    if (!scene) {
        logError("Director::replaceScene: no scene given");
        return;
    }
    // A second call before the next tick overwrites the first, whose scene is then never entered.
    nextScene_ = scene;
    // Touches before the first scene runs wait for it: it takes them on its
    // first frame instead of nothing taking them at all.
    if (!runningScene_) touchInput_.hold();
}

void Director::switchToNextScene() {
    // Emptied before any scene hook runs, so a replaceScene() made from onExit() or onEnter() is
    // kept for the next tick.
    RefPtr<Scene> next = std::move(nextScene_);
    nextScene_.reset();
    endRunningScene();
    runningScene_ = std::move(next);
    runningScene_->onEnter();
    runningScene_->onEnterTransitionDidFinish();
}

void Director::endRunningScene() {
    if (!runningScene_) return;
    // The local reference keeps the scene alive through onExit() and cleanup(), while
    // runningScene_ is already null for code they call.
    const RefPtr<Scene> old = std::move(runningScene_);
    runningScene_.reset();
    if (old->isRunning()) old->onExit();
    old->cleanup();
}

// [SECTION] Frames

void Director::tick(float dt) {
    if (ended_) return;
    // Ending wins over a pending scene, which is dropped without being entered.
    if (endRequested_) {
        nextScene_.reset();
        endRunningScene();
        ended_ = true;
        return;
    }
    if (nextScene_) switchToNextScene();
    if (runningScene_) touchInput_.release();
    // Pausing stops actions and scheduled work only; scene changes, touch release and the frame
    // count go on.
    if (!paused_) {
        const float step = std::max(dt, 0.0f);
        actionManager_.update(step);
        scheduler_.update(step);
    }
    ++totalFrames_;
}

void Director::setAnimationInterval(double seconds) {
    // Written as a negated comparison so that NaN is rejected too.
    if (!(seconds > 0.0)) {
        logError("Director::setAnimationInterval: the interval must be positive");
        return;
    }
    animationInterval_ = seconds;
}

// [SECTION] Screen

void Director::setDesignResolutionSize(float width, float height) {
    if (!(width > 0.0f && height > 0.0f)) {
        logError("Director::setDesignResolutionSize: the size must be positive");
        return;
    }
    designSize_ = {width, height};
    viewport_ = ViewportMapping::showAll(designSize_, frameSize_);
}

void Director::setFrameSize(float width, float height) {
    if (!(width > 0.0f && height > 0.0f)) {
        logError("Director::setFrameSize: the size must be positive");
        return;
    }
    frameSize_ = {width, height};
    viewport_ = ViewportMapping::showAll(designSize_, frameSize_);
}

void Director::reset() {
    nextScene_.reset();
    // Ended before the managers are emptied, so actions started by its exit hooks are removed as
    // well.
    endRunningScene();
    touchInput_.cancelAll();
    touchInput_.dropHeld();
    actionManager_.removeAllActions();
    scheduler_.unscheduleAll();
    eventDispatcher_.removeAllEventListeners();
    paused_ = false;
    endRequested_ = false;
    ended_ = false;
    totalFrames_ = 0;
    animationInterval_ = kDefaultAnimationInterval;
    designSize_ = kDefaultDesignSize;
    frameSize_ = kDefaultDesignSize;
    viewport_ = ViewportMapping::showAll(designSize_, frameSize_);
    engine::setLanguageOverride("");
}

} // namespace engine
