/*
 * Feeds touches to a gesture layer and checks which gestures it reports, and in what order. A
 * recording subclass turns each callback into a short text, so a test compares one list of strings
 * with what it expects. Touches are sent straight through the fixture's helpers, while holds and
 * single taps also need the manual clock and frames to move on. Tests that loop over cases clear
 * the list first and end with a longer frame, so that a tap still pending does not leak into the
 * next case.
 */
#include "room/GestureLayer.h"

#include "RoomTestSupport.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

// Writes down every gesture it hears, in order.
class RecordingGestureLayer : public GestureLayer {
public:
    static engine::RefPtr<RecordingGestureLayer> create() { return engine::createWithInit<RecordingGestureLayer>(); }

    void onSingleTap(Vec2) override { log("singleTap"); }
    void onDoubleTap(Vec2) override { log("doubleTap"); }
    void onDown(Vec2, int id) override { log("down", id); }
    void onHold(Vec2, int id) override { log("hold", id); }
    void onTap(Vec2, int id) override { log("tap", id); }
    void onCancelled(Vec2, int id) override { log("cancelled", id); }
    void onScroll(Vec2, int id) override { log("scroll", id); }
    // The direction is a sum of bits: 8 for positive x, 4 for negative x, 1 for positive y and 2
    // for negative y. A stroke of (300, 5) is therefore written as "flick9".
    void onFlick(Vec2, int id, int direction) override { log("flick" + std::to_string(direction), id); }
    void onSwipe(Vec2, int id, int direction) override { log("swipe" + std::to_string(direction), id); }
    void onDrag(Vec2, int id) override { log("drag", id); }
    void onDragEnded(Vec2, int id) override { log("dragEnded", id); }
    void onPinchIn(float scale, int a, int b) override { pinch("pinchIn", scale, a, b); }
    void onPinchOut(float scale, int a, int b) override { pinch("pinchOut", scale, a, b); }
    void onPinchAction(float scale, int a, int b) override { pinch("pinchAction", scale, a, b); }
    void onPinchEnded(float scale, int a, int b) override { pinch("pinchEnded", scale, a, b); }

    std::vector<std::string> events;

private:
    // Finger 0 is written without a number, so "tap" means finger 0 and "scroll#2" means finger 2.
    void log(const std::string& name, int id = 0) { events.push_back(id == 0 ? name : name + "#" + std::to_string(id)); }
    void pinch(const char* name, float scale, int a, int b) {
        char text[64];
        std::snprintf(text, sizeof text, "%s %.2f %d,%d", name, scale, a, b);
        events.emplace_back(text);
    }
};

using Events = std::vector<std::string>;

class GestureLayerTest : public roomtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        layer = RecordingGestureLayer::create();
        scene->addChild(layer);
        frame();
    }
    // Only what comes after the touches began.
    Events gesturesAfterDown() const {
        Events rest;
        for (const auto& e : layer->events) {
            // This tests the start of the text, so "down#1" is dropped along with "down".
            if (e.rfind("down", 0) != 0) rest.push_back(e);
        }
        return rest;
    }
    float tolerance() const { return layer->getMoveTolerance(); }

    engine::RefPtr<RecordingGestureLayer> layer;
};

constexpr Vec2 kStart{200, 400};

TEST_F(GestureLayerTest, ToleranceIsATenthOfTheScreenDiagonal) {
    // The screen is 720 by 1280, which gives a diagonal of about 1468.6 points.
    EXPECT_NEAR(tolerance(), 146.86f, 0.01f);
}

TEST_F(GestureLayerTest, AMoveOfExactlyTheToleranceIsStillATap) {
    down(kStart);
    // The limit itself still belongs to the tap; only a longer move becomes a scroll.
    move(kStart + Vec2(tolerance(), 0));
    up(kStart + Vec2(tolerance(), 0));
    EXPECT_EQ(gesturesAfterDown(), (Events{"tap"}));
}

TEST_F(GestureLayerTest, OnePointBeyondTheToleranceScrollsAndEndsInAFlick) {
    down(kStart);
    move(kStart + Vec2(tolerance() + 1, 0));
    up(kStart + Vec2(tolerance() + 1, 0));
    // The clock does not move between down and up, so the stroke counts as fast and ends in a
    // flick, not a swipe.
    EXPECT_EQ(gesturesAfterDown(), (Events{"scroll", "flick8"}));
}

TEST_F(GestureLayerTest, FlickOrSwipeIsDecidedByTheTimeSinceTheTouchBegan) {
    struct Case {
        double heldFor;
        const char* expected;
    };
    // The two values on either side of the limit show that 0.25 s itself is already a swipe.
    for (const Case c : {Case{0.249, "flick8"}, Case{0.25, "swipe8"}, Case{0.6, "swipe8"}}) {
        layer->events.clear();
        down(kStart);
        // The finger waits before moving: the time still counts from the down.
        engine::Clock::advance(c.heldFor);
        move(kStart + Vec2(300, 0));
        up(kStart + Vec2(300, 0));
        EXPECT_EQ(gesturesAfterDown().back(), c.expected) << c.heldFor;
        frame(0.5f);  // no pending tap to carry over
    }
}

TEST_F(GestureLayerTest, DirectionsHaveADeadZoneOnlyHorizontally) {
    struct Case {
        Vec2 delta;
        int expected;
    };
    // The tolerance is 146.86, so 146 sideways sets no horizontal bit, while a mere 5 points up or
    // down already sets a vertical one. That is why (300, 5) gives 9 but (146, 300) gives only 1.
    const float t = 146.0f;  // just inside the tolerance
    for (const Case c : {Case{{300, 5}, 8 | 1}, Case{{-300, -5}, 4 | 2}, Case{{t, 300}, 1}, Case{{-t, -300}, 2},
                         Case{{300, 0}, 8}}) {
        layer->events.clear();
        down(kStart);
        move(kStart + c.delta);
        up(kStart + c.delta);
        EXPECT_EQ(gesturesAfterDown().back(), "flick" + std::to_string(c.expected)) << c.delta.x << "," << c.delta.y;
        frame(0.5f);
    }
}

TEST_F(GestureLayerTest, ARestingFingerHoldsOnceThenDragsAndEndsWithoutATap) {
    down(kStart);
    run(0.99);
    EXPECT_TRUE(gesturesAfterDown().empty());
    // The hold timer looks every 0.1 s: the hold comes between 1.0 and 1.1 s.
    run(0.12);
    EXPECT_EQ(gesturesAfterDown(), (Events{"hold"}));
    // Another second of rest must not bring a second hold.
    run(1.0);
    // After a hold the same move is a drag and no longer a scroll, and lifting the finger ends the
    // drag without a tap, flick or swipe.
    move(kStart + Vec2(300, 0));
    up(kStart + Vec2(300, 0));
    run(0.5);
    EXPECT_EQ(gesturesAfterDown(), (Events{"hold", "drag", "dragEnded"}));
}

TEST_F(GestureLayerTest, AFingerThatMovedNeverHolds) {
    down(kStart);
    run(0.5);
    move(kStart + Vec2(200, 0));
    move(kStart);  // back on its first spot: still moved
    run(2.0);
    up(kStart);
    // The second move ends within the tolerance but still scrolls, because the touch has already
    // left it once. The stroke lasted 2.5 s with no net distance, hence a swipe with direction 0.
    EXPECT_EQ(gesturesAfterDown(), (Events{"scroll", "scroll", "swipe0"}));
}

TEST_F(GestureLayerTest, ASecondTapSoonAndNearMakesADoubleTapOtherwiseEachTapIsSingle) {
    struct Case {
        const char* what;
        double gap;          // between the two taps
        Vec2 secondOffset;   // of the second tap from the first
        double after;        // waited after the second
        Events expected;
    };
    // Each tap is reported at once, but the single tap is held back until no second tap can join
    // it. A second tap nearby turns the pair into a double tap; one too far away takes the place
    // of the pending tap, so only one single tap follows.
    const Case cases[] = {
        {"soon and near", 0.15, {10, 0}, 1.0, {"tap", "tap", "doubleTap"}},
        {"further apart in time", 0.3, {0, 0}, 0.3, {"tap", "singleTap", "tap", "singleTap"}},
        {"soon but far away: replaces the pending one", 0.1, {400, 0}, 1.0, {"tap", "tap", "singleTap"}},
    };
    for (const Case& c : cases) {
        layer->events.clear();
        tap(kStart);
        run(c.gap);
        tap(kStart + c.secondOffset);
        run(c.after);
        EXPECT_EQ(gesturesAfterDown(), c.expected) << c.what;
        frame(0.5f);  // no pending tap to carry over
    }
}

TEST_F(GestureLayerTest, WithMultiTouchOffASecondFingerIsIgnored) {
    layer->setMultiTouchEnabled(false);
    down(kStart, 0);
    down({500, 900}, 1);
    move({500, 400}, 1);
    up({500, 400}, 1);
    up(kStart, 0);
    // The whole list is compared, downs included, to show that the second finger is not even
    // reported as touching.
    EXPECT_EQ(layer->events, (Events{"down", "tap"}));
}

TEST_F(GestureLayerTest, PinchEndsWhenEitherFingerLiftsAndTheOtherIsJudgedAlone) {
    down({300, 600}, 1);
    down({400, 600}, 0);
    move({200, 600}, 1);
    up({200, 600}, 1);
    up({400, 600}, 0);
    // The scale is measured against the distance when the second finger landed: 100 points grow to
    // 200, which gives 2.00. A scale of 1.00 already counts as pinching out. Finger 0 never moved,
    // so lifting it after the pinch is a plain tap.
    EXPECT_EQ(gesturesAfterDown(), (Events{"pinchAction 1.00 1,0", "pinchOut 1.00 1,0", "pinchAction 2.00 1,0",
                                           "pinchOut 2.00 1,0", "pinchEnded 2.00 1,0", "tap"}));
}

TEST_F(GestureLayerTest, AThirdFingerDuringAPinchScrollsOnItsOwn) {
    down({300, 600}, 0);
    down({400, 600}, 1);
    down({500, 200}, 2);
    // Clearing after the three downs leaves only what the third finger's move causes, which shows
    // that the pinch does not react to it.
    layer->events.clear();
    move({500, 600}, 2);
    EXPECT_EQ(layer->events, (Events{"scroll#2"}));
}

TEST_F(GestureLayerTest, ACancelledTouchReportsOnlyTheCancelAndKeepsThePendingTap) {
    tap(kStart);
    down(kStart);
    director().getTouchInput().touchesCancelled({{0, kStart}});
    run(0.3);
    // The cancelled touch was on the same spot, yet it neither makes a double tap nor drops the
    // first tap, which still becomes a single tap.
    EXPECT_EQ(gesturesAfterDown(), (Events{"tap", "cancelled", "singleTap"}));
}

}  // namespace
