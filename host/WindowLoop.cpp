#include "host/WindowLoop.h"

#include "engine/core/Application.h"
#include "engine/core/Director.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace host {
namespace {

// A frame after a long stall (a debugger, a suspended laptop, a tab the
// browser stopped drawing) counts as this.
constexpr double kLongestFrame = 0.25;

double seconds() { return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency(); }

// Milliseconds to sleep until the next reminder is due; -1 sleeps until an event.
int sleepMilliseconds(HostSession& session) {
    const auto due = session.services().reminders().secondsUntilNextDue();
    if (!due) return -1;
    return static_cast<int>(std::clamp(std::ceil(*due * 1000.0), 0.0, 3'600'000.0));
}

} // namespace

WindowLoop::WindowLoop(HostSession& session, FrameDrawer& drawer, SDL_Window* window, engine::Renderer& renderer,
                       std::function<void()> toggleFullScreen)
    : session_(session), drawer_(drawer), window_(window), renderer_(renderer),
      toggleFullScreen_(std::move(toggleFullScreen)), router_(session) {}

void WindowLoop::updateSizes() {
    renderer_.refreshOutputSize();
    int pointsW = 0, pointsH = 0;
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    router_.setPixelSize(renderer_.pixelWidth(), renderer_.pixelHeight());
    router_.setPixelsPerPoint(pointsW > 0 ? static_cast<float>(renderer_.pixelWidth()) / pointsW : 1.0f);
    engine::Director::instance().setFrameSize(static_cast<float>(renderer_.pixelWidth()),
                                              static_cast<float>(renderer_.pixelHeight()));
}

void WindowLoop::run(const std::function<void()>& afterFirstFrame) {
    double last = seconds();
    bool first = true;
    while (!router_.quitRequested()) {
        if (isIdle()) {
            sleepUntilSomethingHappens();
            last = seconds();
            continue;
        }
        // The first frame is drawn at once, not a frame's time after the launch.
        if (first) pollEvents();
        else waitForNextFrame(last);
        if (router_.quitRequested() || isIdle()) continue;
        runFrame(last);
        if (first && afterFirstFrame) afterFirstFrame();
        first = false;
    }
}

bool WindowLoop::step() {
    pollEvents();
    const double now = seconds();
    if (lastFrameStart_ < 0 || isIdle()) {
        // Idle frames pass no game time: the next one starts from here.
        lastFrameStart_ = now;
        session_.services().update(0.0);
        session_.mainThreadQueue().runPending();
        return !router_.quitRequested();
    }
    // Animation frames come at the display's rate; game frames at the pacer's.
    // Half a millisecond early still counts, or a 60 Hz display would miss every other frame.
    if (pacer_.secondsUntilNextFrame(now, lastFrameStart_) < 0.0005) runFrame(lastFrameStart_);
    return !router_.quitRequested();
}

void WindowLoop::runFrame(double& lastFrameStart) {
    router_.tickGamepad(SDL_GetTicks() / 1000.0);
    const double frameStart = seconds();
    const double dt = std::min(frameStart - lastFrameStart, kLongestFrame);
    lastFrameStart = frameStart;
    session_.frame(static_cast<float>(dt));
    // A window that lost its picture is drawn again whole.
    if (pacer_.pictureLost()) renderer_.redrawAll();
    if (pacer_.shouldPresent(drawer_.fingerprint(renderer_))) {
        drawer_.drawFrame(renderer_, true);
        ++framesShown_;
    }
}

bool WindowLoop::isIdle() const {
    return router_.isMinimised() || session_.isInBackground() || !session_.isAnimating();
}

void WindowLoop::handle(const SDL_Event& event) {
    pacer_.observe(event, seconds());
    router_.handle(event);
    if (router_.takeFullScreenToggle() && toggleFullScreen_) toggleFullScreen_();
    if (router_.takeResized()) {
        updateSizes();
        if (auto* app = engine::Application::instance()) {
            app->applicationScreenSizeChanged(renderer_.pixelWidth(), renderer_.pixelHeight());
        }
    }
}

void WindowLoop::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
}

// Events until the pacer's next game frame is due; input wakes it early
// only to be handled, the frame still comes on time.
void WindowLoop::waitForNextFrame(double lastFrameStart) {
    pollEvents();
    for (;;) {
        const double wait = pacer_.secondsUntilNextFrame(seconds(), lastFrameStart);
        if (wait < 0.001 || router_.quitRequested() || isIdle()) return;
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(wait * 1000.0))) != 0) handle(event);
    }
}

void WindowLoop::sleepUntilSomethingHappens() {
    SDL_Event event;
    const int timeout = sleepMilliseconds(session_);
    const bool woke = timeout < 0 ? SDL_WaitEvent(&event) != 0 : SDL_WaitEventTimeout(&event, timeout) != 0;
    if (woke) handle(event);
    pollEvents();
    // Reminders and work from other threads, with no game frame.
    session_.services().update(0.0f);
    session_.mainThreadQueue().runPending();
}

} // namespace host
