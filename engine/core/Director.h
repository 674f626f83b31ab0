#pragma once
// The application's frame loop and the owner of what runs: the running
// scene, the scheduler, the action manager, the event dispatcher and the
// touch input. It needs no window and draws nothing: the host (or a test)
// calls tick(dt) once a frame and then draws the running scene itself
// (engine/render's SceneDrawer::drawRunningScene).
//
// One frame, tick(dt): a scene change asked for since the last frame takes
// effect (the old scene exits, the new one enters); then, unless paused, the
// actions step, the per-frame updates run and the timers fire.
//
// The screen: a design resolution shown whole in the window ("show all"),
// by one ViewportMapping that both touches and drawing go through.

#include "engine/base/Geometry.h"
#include "engine/core/ActionManager.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TouchInput.h"
#include "engine/core/ViewportMapping.h"

#include <cstdint>
#include <string>

namespace engine {

class Scene;

class Director {
public:
    static constexpr double kDefaultAnimationInterval = 1.0 / 60.0;

    static Director& instance();

    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return actionManager_; }
    EventDispatcher& getEventDispatcher() { return eventDispatcher_; }
    TouchInput& getTouchInput() { return touchInput_; }

    // [SECTION] Scenes
    // Both take effect at the start of the next frame.
    void runWithScene(const RefPtr<Scene>& scene);
    void replaceScene(const RefPtr<Scene>& scene);
    Scene* getRunningScene() const { return runningScene_.get(); }

    // Paused: frames still draw and touches still arrive, but no action,
    // update or timer runs.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    // The next frame ends the running scene; then hasEnded() is true and
    // tick does nothing more.
    void end() { endRequested_ = true; }
    bool hasEnded() const { return ended_; }

    // [SECTION] Frames
    void tick(float dt);
    std::uint64_t getTotalFrames() const { return totalFrames_; }
    // The wanted time between frames; the host's loop paces itself by it.
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval_; }

    // [SECTION] Screen
    void setDesignResolutionSize(float width, float height);
    Size getDesignResolutionSize() const { return designSize_; }
    // The window's size in pixels.
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return frameSize_; }
    // The size of a scene: the design resolution.
    Size getWinSize() const { return designSize_; }
    // The part of the design space on screen (all of it under show-all).
    Size getVisibleSize() const { return designSize_; }
    Vec2 getVisibleOrigin() const { return {}; }
    // The design resolution in the window: what touches are converted with
    // and what the scene is drawn with.
    const ViewportMapping& getViewportMapping() const { return viewport_; }
    // Window pixels per design unit, and where the design area lies in the
    // window (pixels, origin bottom left).
    float getViewScale() const { return viewport_.scale; }
    Rect getViewportRect() const { return viewport_.viewportRect(); }
    // A window point (pixels, y down from the top) in design coordinates
    // (y up), and back.
    Vec2 convertToGL(Vec2 windowPoint) const { return viewport_.windowToDesign(windowPoint); }
    Vec2 convertToUI(Vec2 designPoint) const { return viewport_.designToWindow(designPoint); }

    // Back to a fresh director: no scene, nothing scheduled, running or
    // listening, default screen, interval and language (tests).
    void reset();

private:
    Director();
    void switchToNextScene();
    void endRunningScene();

    Scheduler scheduler_;
    ActionManager actionManager_;
    EventDispatcher eventDispatcher_;
    TouchInput touchInput_{eventDispatcher_};

    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    bool paused_ = false;
    bool endRequested_ = false;
    bool ended_ = false;
    std::uint64_t totalFrames_ = 0;
    double animationInterval_ = kDefaultAnimationInterval;

    Size designSize_;
    Size frameSize_;
    ViewportMapping viewport_;
};

} // namespace engine
