/*
 * Drives the boost prompts through request, start and end against a clock the tests set by hand,
 * so limits are tested to fractions of a second. A request only leaves a mark in the game record;
 * the start check turns it into a shown prompt, and the end check takes the prompt down by its
 * age. The main prompt and the goods menu's prompt keep separate state but run through the same
 * steps here.
 */
#include "ModelTest.h"

#include "model/BoostInducement.h"

namespace {

using engine::Clock;
using modeltest::kStartTime;

class BoostInducementTest : public modeltest::ModelTest {};

TEST_F(BoostInducementTest, TheAdvertisementPromptReturnsAfterSixOrThirtySixHours) {
    struct Case {
        bool storyFourOpen;
        double wait;
    };
    for (const Case& c : {Case{true, 21600}, Case{false, 129600}}) {
        // The first case ends with a request pending, so without a fresh record the second would
        // fail its "not yet" check.
        getGameData() = GameData();
        getStoryData(4).isOpen = c.storyFourOpen;
        data().lastADBoostInducementTime = kStartTime;
        // Half a second early nothing may be asked; at exactly 21600 s (6 h) or 129600 s (36 h)
        // the request must be there, so the limit is inclusive.
        Clock::set(kStartTime + c.wait - 0.5);
        checkRequestADBoostInducementForElapsedTime();
        EXPECT_EQ(data().boostInducementRequest, 0) << c.wait;
        Clock::set(kStartTime + c.wait);
        checkRequestADBoostInducementForElapsedTime();
        EXPECT_EQ(data().boostInducementRequest, 1) << c.wait;
    }
}

TEST_F(BoostInducementTest, NeverReturnsBeforeItWasFirstShown) {
    // The last showing is still 0 in a fresh record, which counts as "never shown" and not as a
    // very old showing, however late the clock.
    Clock::set(1e12);
    checkRequestADBoostInducementForElapsedTime();
    EXPECT_EQ(data().boostInducementRequest, 0);
}

TEST_F(BoostInducementTest, OnlyTheAdvertisementPromptStampsItsLastShowing) {
    requestSNSBoostInducement();
    // Starting uses up the request: the type becomes 2 and the pending request goes back to 0.
    checkBoostInducementStart();
    EXPECT_EQ(data().boostInducementType, 2);
    EXPECT_EQ(data().lastADBoostInducementTime, 0);
    EXPECT_EQ(data().boostInducementRequest, 0);
    Clock::advance(3);
    requestADBoostInducement();
    checkBoostInducementStart();
    EXPECT_EQ(data().boostInducementType, 1) << "a new request replaces the prompt";
    EXPECT_EQ(data().lastADBoostInducementTime, kStartTime + 3);
    EXPECT_EQ(data().boostInducementStartTime, kStartTime + 3);
}

// The main prompt and the goods menu's prompt share one timing.
struct Prompt {
    const char* name;
    void (*request)();
    void (*start)();
    void (*end)(bool force);
    bool (*hurryUp)();
    bool (*shown)();
};

const Prompt kPrompts[] = {
    {"boost", requestADBoostInducement, checkBoostInducementStart, checkBoostInducementEnd, isBoostInducementHurryUp,
     [] { return getGameData().boostInducementType != 0; }},
    {"goods", requestGoodsBoostInducement, checkGoodsBoostInducementStart, checkGoodsBoostInducementEnd,
     isGoodsBoostInducementHurryUp, [] { return getGameData().isGoodsBoostInducement; }},
};

TEST_F(BoostInducementTest, APromptBlinksAfterSevenSecondsAndEndsAfterTen) {
    struct Step {
        double at;
        bool hurryUp;
        bool shownAfterEndCheck;
    };
    // Both limits are exclusive: at exactly 7 s there is no blinking and at exactly 10 s the
    // prompt still shows. The times must rise, since an ended prompt does not come back.
    const Step steps[] = {{0, false, true}, {7, false, true}, {7.01, true, true}, {10, true, true}, {10.01, false, false}};
    for (const Prompt& p : kPrompts) {
        getGameData() = GameData();
        Clock::set(kStartTime);
        EXPECT_FALSE(p.hurryUp()) << p.name << ": no prompt";
        p.request();
        p.start();
        for (const Step& s : steps) {
            Clock::set(kStartTime + s.at);
            // The end check runs before both readings, so at 10.01 s the prompt is already gone
            // and no longer blinks.
            p.end(false);
            EXPECT_EQ(p.shown(), s.shownAfterEndCheck) << p.name << " at " << s.at;
            EXPECT_EQ(p.hurryUp(), s.hurryUp) << p.name << " at " << s.at;
        }
    }
}

TEST_F(BoostInducementTest, AForcedEndEndsAtOnce) {
    for (const Prompt& p : kPrompts) {
        p.request();
        p.start();
        ASSERT_TRUE(p.shown()) << p.name;
        // The clock has not moved since the start, so only the force flag can end the prompt here.
        p.end(true);
        EXPECT_FALSE(p.shown()) << p.name;
    }
}

} // namespace
