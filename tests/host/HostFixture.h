/*
 * Sets up a fresh host session for each test and records what reaches the game through it.
 * Lifecycle calls go into application.calls and touches into touches, both as plain text in order
 * of arrival, so a test compares whole lists. The Director and the Clock are shared by the whole
 * process, so they are reset before and after each test. The services are built before the session
 * that uses them and destroyed after it.
 */
#pragma once
// A host session around a recording application, with the desktop services
// of a headless run writing into a temporary directory, and a listener that
// records every touch the game hears ("began 0 360,640").

#include "host/DesktopServices.h"
#include "host/HostSession.h"
#include "support/AdHandlers.h"
#include "support/TempDir.h"

#include "engine/base/Clock.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/core/Touch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace hosttest {

// Tests may push their own entries into calls, such as "backup", to check their order against the
// lifecycle calls.
class RecordingApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        calls.push_back("launch");
        // Taken during the launch itself, because the frame size can be a different one once
        // launch() has returned.
        frameAtLaunch = engine::Director::instance().getFrameSize();
        return true;
    }
    void applicationDidEnterBackground() override {
        calls.push_back("background");
        // Stopping the animation is what makes the session's frames stop counting in the
        // background; startAnimation() below undoes it.
        stopAnimation();
    }
    void applicationWillEnterForeground() override {
        calls.push_back("foreground");
        startAnimation();
    }
    void applicationWillAutosave() override { calls.push_back("autosave"); }
    std::vector<std::string> calls;
    engine::Size frameAtLaunch;
};

class HostFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Time now moves only when a test or the headless host moves it, so results do not depend
        // on the speed of the machine.
        engine::Clock::useManual(1000.0);
        auto& director = engine::Director::instance();
        director.reset();
        director.setDesignResolutionSize(720, 1280);
        director.setFrameSize(450, 800);
        services = std::make_unique<host::DesktopServices>(
            host::DesktopServices::Settings{dir.path().string() + "/", false, nullptr, nullptr, nullptr});
        services->registerHostMethods();
        session = std::make_unique<host::HostSession>(application, *services);

        auto listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch* t, engine::Event*) {
            record("began", t);
            return true;
        };
        listener->onTouchMoved = [this](engine::Touch* t, engine::Event*) { record("moved", t); };
        listener->onTouchEnded = [this](engine::Touch* t, engine::Event*) { record("ended", t); };
        listener->onTouchCancelled = [this](engine::Touch* t, engine::Event*) { record("cancelled", t); };
        director.getEventDispatcher().addEventListenerWithFixedPriority(listener, 1);
    }
    void TearDown() override {
        // The session was given a reference to the services, so it goes first.
        session.reset();
        services.reset();
        testsupport::forgetAdHandlers();
        engine::Director::instance().reset();
        engine::Clock::useWall();
    }

    void record(const char* phase, engine::Touch* t) {
        // Rounded to whole units, so that a location of 359.9997 still reads as 360 in the
        // expected text.
        const auto at = t->getLocation();
        touches.push_back(std::string(phase) + " " + std::to_string(t->getId()) + " " +
                          std::to_string(std::lround(at.x)) + "," + std::to_string(std::lround(at.y)));
    }

    // Declared first and so destroyed last, after the services that write into it.
    testsupport::TempDir dir;
    RecordingApplication application;
    std::unique_ptr<host::DesktopServices> services;
    std::unique_ptr<host::HostSession> session;
    std::vector<std::string> touches;
};

} // namespace hosttest
