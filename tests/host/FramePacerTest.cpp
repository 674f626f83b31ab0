/*
 * Feeds hand-made SDL events and invented times to a FramePacer, so pacing is checked without a
 * window or a real clock. Events enter through observe(), and focus can also be set directly. The
 * answers come out as a frame interval, a wait, or a yes or no to presenting a picture. Every test
 * case builds its own pacer, because focus, recent input and the last picture carry over from call
 * to call.
 */
#include "host/FramePacer.h"

#include <gtest/gtest.h>

namespace host {
namespace {

SDL_Event windowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    return event;
}

SDL_Event inputEvent(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

TEST(FramePacer, PaceFollowsFocusAndInput) {
    struct Case {
        const char* what;
        bool focused;
        double inputAt;  // < 0: none
        double now;
        double interval;
    };
    const Case cases[] = {
        {"focused, idle: the cats' rate", true, -1, 10.0, FramePacer::kFocusedInterval},
        {"focused, just touched", true, 9.9, 10.0, FramePacer::kTouchingInterval},
        {"focused, touched long ago", true, 5.0, 10.0, FramePacer::kFocusedInterval},
        {"unfocused, idle", false, -1, 10.0, FramePacer::kUnfocusedInterval},
        {"unfocused, the mouse passing over", false, 9.9, 10.0, FramePacer::kUnfocusedInterval},
    };
    for (const auto& c : cases) {
        FramePacer pacer;
        pacer.setFocused(c.focused);
        // A negative time sends no event, so the idle rows test a pacer that was never touched.
        // With now at 10.0, a press at 9.9 is 0.1 s old and still counts as touching, while one at
        // 5.0 no longer does.
        if (c.inputAt >= 0) pacer.observe(inputEvent(SDL_MOUSEBUTTONDOWN), c.inputAt);
        EXPECT_DOUBLE_EQ(pacer.frameInterval(c.now), c.interval) << c.what;
    }
}

TEST(FramePacer, FocusEventsSwitchThePace) {
    FramePacer pacer;
    pacer.observe(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), 1.0);
    EXPECT_FALSE(pacer.isFocused());
    // Now and the last frame are both 1.0, so nothing has elapsed and the whole unfocused interval
    // is left to wait.
    EXPECT_DOUBLE_EQ(pacer.secondsUntilNextFrame(1.0, 1.0), FramePacer::kUnfocusedInterval);
    pacer.observe(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), 1.05);
    EXPECT_TRUE(pacer.isFocused());
    // The frame that was due later under the slow pace is due now.
    EXPECT_DOUBLE_EQ(pacer.secondsUntilNextFrame(1.05, 1.0), 0.0);
}

TEST(FramePacer, ShowsAPictureOnlyWhenItChanged) {
    FramePacer pacer;
    EXPECT_TRUE(pacer.shouldPresent(1)) << "the first picture";
    EXPECT_FALSE(pacer.shouldPresent(1));
    EXPECT_TRUE(pacer.shouldPresent(2));
    EXPECT_FALSE(pacer.shouldPresent(2));
    EXPECT_TRUE(pacer.shouldPresent(1)) << "back to an earlier picture is a change too";
}

TEST(FramePacer, AWindowThatLostItsPictureGetsItAgain) {
    for (auto id : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED,
                    SDL_WINDOWEVENT_SIZE_CHANGED}) {
        FramePacer pacer;
        // Puts picture 7 on record; without the window event below, asking for 7 again would be
        // refused.
        ASSERT_TRUE(pacer.shouldPresent(7));
        pacer.observe(windowEvent(id), 0.0);
        EXPECT_TRUE(pacer.shouldPresent(7)) << "window event " << id;
        EXPECT_FALSE(pacer.shouldPresent(7));
    }
}

} // namespace
} // namespace host
