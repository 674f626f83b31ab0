// The dream cycle as the room runs it: the fixture room on the manual clock.

#include "DreamTest.h"

#include <string>
#include <vector>

namespace {

using Dream = DreamCycle;
using roomtest::DreamTest;

// Indexed by dreamImageIndex, so the order matters: index 0 expects dream_tsuna.png.
const char* const kPictures[] = {"dream_tsuna.png",   "dream_sushi.png", "dream_steak.png",  "dream_mouse.png",
                                 "dream_fish.png",    "dream_birds.png", "dream_kedama.png", "dream_hurin.png",
                                 "dream_kotatsu.png", "dream_ninja.png", "dream_houki.png",  "dream_roket.png"};

TEST_F(DreamTest, NewGameDreamsWithinTwoMinutesAndLaterOnesTenToFifteenMinutesApart) {
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        // SetUp and TearDown are called by hand for each seed, on top of the pair the framework
        // runs round the test, so that no seed inherits the room or data of the one before.
        SetUp();
        // Seeding has to come before resetGameData(), because the first dream time is drawn there.
        engine::seedRandom(seed);
        resetGameData();
        const double first = dream().dreamAppearTime;
        EXPECT_GE(first, 60.0);
        EXPECT_LT(first, 120.0);
        buildRoom();
        ASSERT_EQ(state(), Dream::kDreamStateIdle);
        EXPECT_FALSE(room->getDreamOmen()->isVisible());

        const double omenAfter = runUntil(Dream::kDreamStateOmen, 200);
        // The omen leads the dream by 5 s: a drawn time of 60 s puts it at 55 s, and one just
        // under 120 s at just under 115 s. The limit of 200 s leaves room for the longest draw.
        EXPECT_NEAR(omenAfter, first - 5.0, kLag) << "seed " << seed;
        EXPECT_GE(omenAfter, 55.0);
        EXPECT_LT(omenAfter, 115.0 + kLag);
        EXPECT_TRUE(room->getDreamOmen()->isVisible());
        EXPECT_EQ(flashes(), (std::vector<std::string>{"unloadEffect", "playEffect"}));  // from its start
        EXPECT_NEAR(runUntil(Dream::kDreamStateAppear, 10), 5.0, kLag);
        EXPECT_FALSE(room->getDreamOmen()->isVisible());
        EXPECT_TRUE(room->getDreamBalloon()->isVisible());
        EXPECT_EQ(balloonPicture(), std::string("image_ext/dream/") + kPictures[dream().dreamImageIndex]);
        runUntil(Dream::kDreamStateWait, 2);  // the end of "in"
        EXPECT_NEAR(runUntil(Dream::kDreamStateTimeout, 40), 30.0, kLag);
        runUntil(Dream::kDreamStateIdle, 2);  // "out", then the end state for one frame

        // By now the finished dream has drawn a new time, between 10 and 15 minutes, and the count
        // starts again at Idle. A draw of 600 s brings the next omen after 595 s.
        const double next = dream().dreamAppearTime;
        EXPECT_GE(next, 600.0);
        EXPECT_LT(next, 900.0);
        EXPECT_NEAR(runUntil(Dream::kDreamStateOmen, 1000), next - 5.0, kLag) << "seed " << seed;
        TearDown();
    }
}

TEST_F(DreamTest, TheFirstIdleOfALaunchCarriesOnTheSavedClockOrDropsAWaitingBalloonsDream) {
    struct Case {
        const char* what;
        bool timerRunning, balloonWaited;
        double savedElapsed;
        double elapsedAfter;
        bool newTime;
    };
    // The two saved flags decide the outcome. A running timer keeps its 50 s, a stopped one starts
    // again from 0 with the same dream time, and the renew flag also has a new time drawn.
    const Case cases[] = {
        {"clock running when the game closed", true, false, 50.0, 50.0, false},
        {"closed during the omen or later", false, false, 50.0, 0.0, false},
        {"closed while a balloon waited", false, true, 50.0, 0.0, true},
    };
    for (const Case& c : cases) {
        SetUp();
        dream().dreamAppearTime = 100.0;
        dream().isDreamTimer = c.timerRunning;
        dream().isDreamAppearTimeRenew = c.balloonWaited;
        dream().dreamElapsedTime = c.savedElapsed;
        buildRoom();
        EXPECT_EQ(state(), Dream::kDreamStateIdle) << c.what;
        EXPECT_NEAR(rules.dreamTime.elapsed, c.elapsedAfter, 1e-6) << c.what;
        // Whatever was saved, the first Idle leaves the timer running and the renew flag used up,
        // so a second launch would not drop another dream.
        EXPECT_TRUE(dream().isDreamTimer);
        EXPECT_FALSE(dream().isDreamAppearTimeRenew);
        if (c.newTime) {
            EXPECT_GE(dream().dreamAppearTime, 600.0) << c.what;
            EXPECT_NEAR(rules.dreamTime.duration, dream().dreamAppearTime - 5.0, 1e-6);
        } else {
            // The clock runs to the omen and not to the balloon: 100 s less the 5 s lead gives 95
            // s.
            EXPECT_EQ(rules.dreamTime.duration, 95.0) << c.what;
        }
        TearDown();
    }
}

TEST_F(DreamTest, OnlyTheWaitingBalloonPaysWhenTappedAndOnlyOnce) {
    struct Case {
        int tappedIn;
        int tapsThere;
        bool pays;
    };
    // Three taps on the waiting balloon must pay as much as one, while a single tap in an earlier
    // state must pay nothing.
    const Case cases[] = {
        {Dream::kDreamStateIdle, 1, false},   {Dream::kDreamStateOmen, 1, false},
        {Dream::kDreamStateAppear, 1, false}, {Dream::kDreamStateWait, 3, true},
    };
    for (const Case& c : cases) {
        SetUp();
        dream().dreamAppearTime = 10.0;
        buildRoom();
        // The room is already in Idle once built. The other states are reached well within 20 s,
        // since the dream time was set to 10 s.
        if (c.tappedIn != Dream::kDreamStateIdle) runUntil(c.tappedIn, 20);
        const InfInt taps = data().recordData.tapCount;
        for (int i = 0; i < c.tapsThere; ++i) {
            tapBalloon();
            if (i == 0) frame();  // the second and third taps land during "tap_out"
        }
        EXPECT_EQ(dreamHairballs(), c.pays ? dream().dreamHairballNum : 0) << "tapped in state " << c.tappedIn;
        EXPECT_EQ(effectsPlayed("sound/se/delusion.wav"), c.pays ? 1 : 0);
        EXPECT_EQ(data().recordData.tapCount, taps);  // never counted as a cat tap
        if (c.pays) {
            EXPECT_EQ(state(), Dream::kDreamStateTapped);
            runUntil(Dream::kDreamStateIdle, 3);
            EXPECT_FALSE(room->getDreamBalloon()->isVisible());
            // Checked again after the balloon has gone, as returning to Idle must neither pay a
            // second time nor take the hairballs away.
            EXPECT_EQ(dreamHairballs(), dream().dreamHairballNum);
        }
        TearDown();
    }
}

TEST_F(DreamTest, AnUntappedBalloonFloatsAwayAndTheNextDreamTimeIsDrawnWhenItHasGone) {
    dream().dreamAppearTime = 10.0;
    buildRoom();
    runUntil(Dream::kDreamStateWait, 20);
    EXPECT_TRUE(dream().isDreamAppearTimeRenew);  // a balloon left waiting when the game closes is gone
    // The balloon waits 30 s, so 31 s is enough to reach the timeout.
    runUntil(Dream::kDreamStateTimeout, 31);
    frame();
    EXPECT_TRUE(room->getDreamBalloon()->isVisible());
    // The renew flag only covers the wait. From the timeout on, the running game draws the new
    // time itself, when the state End is reached.
    EXPECT_FALSE(dream().isDreamAppearTimeRenew);
    EXPECT_EQ(dream().dreamAppearTime, 10.0);  // "out" is still playing
    runUntil(Dream::kDreamStateEnd, 2);
    EXPECT_FALSE(room->getDreamBalloon()->isVisible());
    EXPECT_GE(dream().dreamAppearTime, 600.0);
    frame();
    EXPECT_EQ(state(), Dream::kDreamStateIdle);
    EXPECT_TRUE(dream().isDreamTimer);
    EXPECT_EQ(rules.dreamTime.elapsed, 0.0);  // counted afresh from the Idle entry
}

TEST_F(DreamTest, SwitchingCatsSendsAWaitingBalloonAwayAndMovesADreamToTheNewCat) {
    dream().dreamAppearTime = 10.0;
    buildRoom();
    runUntil(Dream::kDreamStateOmen, 10);
    expectAt(room->getDreamOmen(), worldOrigin(room->getCatInfo(0).dreamOmenPoint));

    // The first switch falls in the omen: the omen is hidden but the dream goes on, and its
    // balloon must come up at the second cat's dream point.
    data().currentCatIndex = 1;
    room->changeCat();
    EXPECT_FALSE(room->getDreamOmen()->isVisible());  // at once
    runUntil(Dream::kDreamStateAppear, 6);
    expectAt(room->getDreamBalloon(), worldOrigin(room->getCatInfo(1).dreamPoint));
    runUntil(Dream::kDreamStateWait, 2);

    // The second switch falls in the wait, which sends the balloon into its timeout as if nobody
    // had tapped it, so no hairballs are paid.
    data().currentCatIndex = 0;
    room->changeCat();
    frame();
    EXPECT_EQ(state(), Dream::kDreamStateTimeout);
    runUntil(Dream::kDreamStateIdle, 2);
    EXPECT_EQ(dreamHairballs(), 0);
}

TEST_F(DreamTest, ADreamByTappingLeavesTheRegularClockWhereItStood) {
    dream().dreamAppearTime = 600.0;
    buildRoom();
    run(100.0);
    dream().isDreamTapAppear = true;  // what enough empty cat taps may set
    // About 495 s are still left on the regular clock, so an omen within two frames can only come
    // from the flag.
    runUntil(Dream::kDreamStateOmen, 2 * kStep);
    const double stood = rules.dreamTime.elapsed;
    runUntil(Dream::kDreamStateWait, 10);
    tapBalloon();
    runUntil(Dream::kDreamStateIdle, 3);
    EXPECT_FALSE(dream().isDreamTapAppear);
    EXPECT_EQ(dream().dreamAppearTime, 600.0);  // no new draw
    EXPECT_NEAR(dream().dreamElapsedTime, stood, 1e-6);
    // The regular clock goes on from where it stood: with 100 s elapsed, the omen is due after
    // another 495 s.
    EXPECT_NEAR(runUntil(Dream::kDreamStateOmen, 600), 595.0 - stood, kLag);
}

} // namespace
