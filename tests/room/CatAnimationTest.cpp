/*
 * Tests how a cat's animation file is read and how the next animation is picked from it. Rates
 * become ranges of the numbers 1 to 100, and a drawn number selects the group or animation whose
 * range holds it. A restart takes a group from the start list by status; later choices come from
 * the first table that fits the hairball count and the time since the last tap. Groups may loop
 * between an in and an out animation, and frame events turn into cries and grooming. The tests use
 * rates of 0 and 100 to keep the outcome independent of chance.
 */
#include "CatAnimationTestSupport.h"

#include "model/GameData.h"
#include "support/LogCapture.h"

#include <tinyxml2.h>

#include <utility>

namespace {

using dreamstest::anim;
using dreamstest::animWithEmotion;
using dreamstest::catFile;
using dreamstest::field;
using dreamstest::group;
using dreamstest::loopGroup;
using dreamstest::table;

using Range = std::pair<int, int>;

// [SECTION] Reading the file

TEST(CatAnimationRangeTest, NegativeBoundsLeaveTheirSideOpen) {
    struct Case {
        int value, min, max;
        bool in;
    };
    // Both bounds are inclusive, and -1 removes the limit on its side, so -7 passes when both are
    // -1. The range 50 to 49 is empty, which is how an entry with rate 0 is kept from being
    // chosen.
    const Case cases[] = {
        {5, 5, 9, true},    {9, 5, 9, true},    {4, 5, 9, false},  {10, 5, 9, false},
        {1000, 5, -1, true}, {4, 5, -1, false},  {0, -1, 3, true},   {4, -1, 3, false},
        {-7, -1, -1, true},  {99999, -1, -1, true}, {50, 50, 49, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CatAnimation::isInRange(c.value, c.min, c.max), c.in) << c.value << " in " << c.min << ".." << c.max;
    }
}

TEST(CatAnimationParseTest, RatesBecomeRangesFromTheTopDownInFileOrder) {
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.Parse(("<AnimInfoList>" +
                         group(field("animInfoRate", "30") + field("loopContinueRate", "150"),
                               anim("a", 0) + anim("b", 40) + animWithEmotion("c", 70, 250) +
                                   animWithEmotion("d", 10, -1)) +
                         group(field("animInfoRate", "20") + field("loopContinueRate", "-3"), "") +
                         group("", "") +  // the default rate is 1
                         group(field("animInfoRate", "0"), "") +
                         group(field("animInfoRate", "60"), "") +
                         group(field("animInfoRate", "5"), "") +
                         "<note/>" +  // any sibling after the first group is a group
                         "</AnimInfoList>")
                            .c_str()),
              tinyxml2::XML_SUCCESS);
    std::vector<CatAnimation::AnimInfo> list;
    CatAnimation::parseAnimInfoList(list, doc.FirstChildElement());

    // Ranges are handed out from 100 downwards. Rate 30 takes 71 to 100, 20 takes 51 to 70 and the
    // default 1 takes 50. Rate 0 gives the empty range 50 to 49, and 60 gets just the 49 numbers
    // left. The last two groups find nothing and end as 1 to 0.
    const std::vector<Range> expected{{71, 100}, {51, 70}, {50, 50}, {50, 49}, {1, 49}, {1, 0}, {1, 0}};
    ASSERT_EQ(list.size(), expected.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(Range(list[i].rangeLow, list[i].rangeHigh), expected[i]) << "group " << i;
    }
    // The continue rate is held within 0 to 100: 150 becomes 100 and -3 becomes 0.
    EXPECT_EQ(list[0].loopContinueRate, 100);
    EXPECT_EQ(list[1].loopContinueRate, 0);

    const auto& anims = list[0].anims;
    ASSERT_EQ(anims.size(), 4u);
    EXPECT_GT(anims[0].rangeLow, anims[0].rangeHigh);  // rate 0 takes no number, not even the top one
    // Animations divide their own 1 to 100 inside the group. Rate 40 takes 61 to 100, rate 70 gets
    // the remaining 60 numbers, and the rate 10 after it gets none.
    EXPECT_EQ(Range(anims[1].rangeLow, anims[1].rangeHigh), Range(61, 100));
    EXPECT_EQ(Range(anims[2].rangeLow, anims[2].rangeHigh), Range(1, 60));  // asks for more than is left
    EXPECT_GT(anims[3].rangeLow, anims[3].rangeHigh);
    EXPECT_EQ(anims[0].emotionRate, 100);  // the default
    EXPECT_EQ(anims[2].emotionRate, 100);
    // Emotion rates are clamped too: -1 gives 0 here, and the 250 above gave 100.
    EXPECT_EQ(anims[3].emotionRate, 0);
    EXPECT_EQ(anims[1].name, "b");
}

// A rate must be limited before it is subtracted from the top number, since 100 minus -2147483648
// does not fit an int.
TEST(CatAnimationParseTest, RatesPastTheIntRangeTakeNothingOrAllThatIsLeft) {
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.Parse(("<AnimInfoList>" +
                         group(field("animInfoRate", "-2147483648"), anim("a", 0)) +
                         group(field("animInfoRate", "2147483647"), "") +
                         group(field("animInfoRate", "99999999999999"), "") +
                         "</AnimInfoList>")
                            .c_str()),
              tinyxml2::XML_SUCCESS);
    std::vector<CatAnimation::AnimInfo> list;
    CatAnimation::parseAnimInfoList(list, doc.FirstChildElement());
    ASSERT_EQ(list.size(), 3u);
    EXPECT_GT(list[0].rangeLow, list[0].rangeHigh) << "takes nothing";
    EXPECT_EQ(Range(list[1].rangeLow, list[1].rangeHigh), Range(1, 100)) << "takes all that is left";
    // The group before took the whole range, so this one is empty whatever value its oversized
    // text is read as.
    EXPECT_GT(list[2].rangeLow, list[2].rangeHigh);
}

TEST(CatAnimationParseTest, MissingFileOrRootIsRefusedAndTheCatStandsStill) {
    CatAnimation cat;
    testsupport::LogCapture log;
    EXPECT_FALSE(cat.loadParameters("setting/animation/cat99.xml"));
    EXPECT_TRUE(log.contains("setting/animation/cat99.xml"));
    EXPECT_TRUE(cat.getTables().empty());
    // Restarting with no start list and no tables must be harmless: no entry is current and the
    // name stays empty.
    cat.restart(0, 0, 0);
    EXPECT_EQ(cat.getCurrentInfo(), nullptr);
    EXPECT_EQ(cat.getCurrentName(), "");
}

// In the tests below, load takes the text of an animation file, restart makes the first choice for
// a status, and playNext makes the following one without waiting for the timeline. The names
// chosen collect in played.
class CatAnimationTest : public dreamstest::CatSceneTest {};

TEST_F(CatAnimationTest, FixtureFileReadsStartListAndTablesInFileOrder) {
    ASSERT_TRUE(cat.loadParameters("setting/animation/cat05.xml"));
    ASSERT_EQ(cat.getStartList().size(), 3u);
    EXPECT_EQ(cat.getStartList()[2].inAnimName, "sleep_in");
    EXPECT_EQ(cat.getStartList()[2].outAnimName, "sleep_out");
    EXPECT_EQ(cat.getStartList()[2].loopContinueRate, 100);
    ASSERT_EQ(cat.getTables().size(), 2u);
    const auto& first = cat.getTables()[0];
    EXPECT_EQ(first.hairballsMin, 50);
    EXPECT_EQ(first.hairballsMax, -1);
    // A bound of -1 means that side is not limited.
    EXPECT_EQ(first.lastTapTimeMin, -1);
    ASSERT_EQ(first.groups.size(), 1u);
    EXPECT_EQ(first.groups[0].anims[1].name, "foot_grooming");
    // Ranges run downwards in file order, so the second animation gets the low end, 1 to 30, below
    // what the first one took.
    EXPECT_EQ(Range(first.groups[0].anims[1].rangeLow, first.groups[0].anims[1].rangeHigh), Range(1, 30));
}

// [SECTION] Choosing

TEST_F(CatAnimationTest, StatusPicksTheStartGroupClampedToTheList) {
    const std::string names[] = {"idol_joy", "walk", "sleep_joy"};
    struct Case {
        int startGroups, status;
        std::string first;
    };
    // With two groups, status 2 is brought down to the last index, 1, and gives "walk". With no
    // start groups the choice falls through to the tables at once.
    const Case cases[] = {
        {3, 2, "sleep_joy"}, {2, 2, "walk"}, {3, 0, "idol_joy"}, {1, 1, "idol_joy"}, {0, 2, "idol_relax"},
    };
    for (const Case& c : cases) {
        std::string start;
        for (int i = 0; i < c.startGroups; ++i) start += group("", anim(names[i]));
        load(catFile(start, dreamstest::catchAll(group(field("animInfoRate", "100"), anim("idol_relax")))));
        restart(c.status);
        EXPECT_EQ(cat.getCurrentName(), c.first) << c.startGroups << " start groups, status " << c.status;
        // The start index is already spent once the group has been picked, not when its animation
        // ends.
        EXPECT_EQ(cat.getStartIndex(), -1);
        // The start list serves once; the next choice comes from the tables.
        playNext();
        EXPECT_EQ(cat.getCurrentName(), "idol_relax");
    }
}

TEST_F(CatAnimationTest, FirstMatchingTableInFileOrderWinsAndACatchAllListedLastCatchesTheRest) {
    const auto only = [](const std::string& name) { return group(field("animInfoRate", "100"), anim(name)); };
    // The first table needs at least 10 seconds and at most 49 hairballs, the second at least 50
    // hairballs and at most 10 seconds. The last table has no limits either, but the catch-all
    // before it always matches first, so "sleep_joy" must not appear.
    load(catFile("", table(field("lastTapTimeMin", "10") + field("hairballsMax", "49"), only("walk")) +
                         table(field("hairballsMin", "50") + field("lastTapTimeMax", "10"), only("idol_joy")) +
                         dreamstest::catchAll(only("idol_relax")) + table("", only("sleep_joy"))));
    struct Case {
        int active;
        double secondsSinceTap;
        std::string name;
    };
    // Elapsed time is compared in whole seconds, rounded down. 10.9 counts as 10 and still fits a
    // maximum of 10, while 9.99 counts as 9 and misses a minimum of 10.
    const Case cases[] = {
        {50, 10.0, "idol_joy"}, {50, 10.9, "idol_joy"}, {49, 10.0, "walk"},      {0, 3600.0, "walk"},
        {49, 9.99, "idol_relax"}, {50, 11.0, "idol_relax"}, {200, 0.0, "idol_joy"},
    };
    for (const Case& c : cases) {
        activeHairballs = c.active;
        lastTapTime = engine::Clock::now() - c.secondsSinceTap;
        restart();
        EXPECT_EQ(cat.getCurrentName(), c.name) << c.active << " hairballs, " << c.secondsSinceTap << " s";
    }
}

TEST_F(CatAnimationTest, WithoutAMatchTheLastTableStaysAndBeforeAnyMatchTheCatHolds) {
    load(catFile("", table(field("hairballsMin", "50"), group(field("animInfoRate", "100"), anim("arm_grooming")))));
    activeHairballs = 10;
    restart();
    // With 10 hairballs the lone table, which asks for 50, does not fit. No earlier table exists
    // to fall back on, so nothing plays.
    EXPECT_EQ(cat.getCurrentTable(), nullptr);
    EXPECT_EQ(cat.getCurrentName(), "");
    EXPECT_FALSE(timeline->isPlaying());
    activeHairballs = 60;
    playNext();
    EXPECT_EQ(cat.getCurrentName(), "arm_grooming");
    activeHairballs = 10;
    playNext();
    // The count no longer fits, yet the table chosen at 60 hairballs stays in use and the next
    // animation is drawn from it.
    EXPECT_EQ(cat.getCurrentTable(), &cat.getTables()[0]);
    EXPECT_EQ(cat.getCurrentName(), "arm_grooming");
}

TEST_F(CatAnimationTest, LoopRulesOfAGroupWithInAndOutAnimations) {
    const std::string idle = dreamstest::catchAll(group(field("animInfoRate", "100"), anim("walk")));
    struct Case {
        const char* what;
        int loopContinueRate;
        bool exitDuringIn;
        int choices;
        std::vector<std::string> played;
    };
    // The number of choices includes the one made by restart. A group plays at least one drawn
    // animation between in and out: rate 0 leaves right after it, and so does an exit asked for
    // during "sleep_in", even at rate 100.
    const Case cases[] = {
        {"never continues", 0, false, 4, {"sleep_in", "sleep_joy", "sleep_out", "walk"}},
        {"always continues", 100, false, 5, {"sleep_in", "sleep_joy", "sleep_joy", "sleep_joy", "sleep_joy"}},
        {"exit asked during in", 100, true, 4, {"sleep_in", "sleep_joy", "sleep_out", "walk"}},
    };
    for (const Case& c : cases) {
        load(catFile(loopGroup("sleep_in", "sleep_out", c.loopContinueRate, anim("sleep_joy")), idle));
        played.clear();
        restart();
        // Here "sleep_in" is still the current animation, so the request has to be remembered
        // until the loop body has played.
        if (c.exitDuringIn) cat.requestExit();
        while (static_cast<int>(played.size()) < c.choices) playNext();
        EXPECT_EQ(played, c.played) << c.what;
    }
}

TEST_F(CatAnimationTest, ExitRequestLeavesAnEndlessLoopAndANewGroupClearsIt) {
    load(catFile(loopGroup("sleep_in", "sleep_out", 100, anim("sleep_joy")),
                 dreamstest::catchAll(group(field("animInfoRate", "100"), anim("walk")))));
    restart();
    for (int i = 0; i < 20; ++i) playNext();
    EXPECT_EQ(cat.getCurrentName(), "sleep_joy");
    // The in animation is not counted: restart plays "sleep_in", and the 20 choices after it are
    // the 20 loops.
    EXPECT_EQ(cat.getLoopCount(), 20);
    cat.requestExit();
    playNext();
    EXPECT_EQ(cat.getCurrentName(), "sleep_out");
    EXPECT_FALSE(cat.isLoop());
    playNext();
    EXPECT_EQ(cat.getCurrentName(), "walk");
    // The request and the count belong to the group that was left. If the request survived, it
    // would cut short the next loop.
    EXPECT_FALSE(cat.isExitRequest());
    EXPECT_EQ(cat.getLoopCount(), 0);
}

// Without an in animation, the first one listed opens the group, even with rate 0. The next is
// drawn by range, where "sleep_joy" holds all the numbers. No continue rate is given, and the
// group leaves for "sleep_out" after that one draw.
TEST_F(CatAnimationTest, GroupWithOnlyAnOutAnimationStartsWithItsFirstAnim) {
    load(catFile(group(field("outAnimName", "sleep_out"), anim("idol_relax", 0) + anim("sleep_joy")),
                 dreamstest::catchAll(group(field("animInfoRate", "100"), anim("walk")))));
    restart();
    for (int i = 0; i < 3; ++i) playNext();
    EXPECT_EQ(played, (std::vector<std::string>{"idol_relax", "sleep_joy", "sleep_out", "walk"}));
}

TEST_F(CatAnimationTest, GroupWithoutOutAnimationPlaysItsFirstAnimOnlyThroughTheTimeline) {
    // Rate 0 on "walk" and the full range on "idol_joy" show that no draw takes place: without an
    // out animation, the first one listed plays however the rates are set.
    load(catFile("", dreamstest::catchAll(group(field("animInfoRate", "100"), anim("walk", 0) + anim("idol_joy")))));
    restart();
    run(3.0);  // 0.9 s an animation at 10 frames a second
    // At 0.9 s each, animations start at 0, 0.9, 1.8 and 2.7 s, so 3 seconds must show at least
    // four.
    ASSERT_GE(played.size(), 4u);
    for (const auto& name : played) EXPECT_EQ(name, "walk");
    EXPECT_EQ(timeline->getCurrentAnimationName(), "walk");
}

TEST_F(CatAnimationTest, EmotionMarkFollowsTheEmotionRateAndNeverShowsOnInOrOut) {
    // Emotion rates of 100 and 0 make the mark certain or impossible. The continue rate of 0 makes
    // the second group run through in, one drawn animation and out.
    load(catFile(group("", animWithEmotion("idol_joy", 100, 100)) +
                     loopGroup("sleep_in", "sleep_out", 0, animWithEmotion("sleep_joy", 100, 100)),
                 dreamstest::catchAll(group(field("animInfoRate", "100"), animWithEmotion("walk", 100, 0)))));
    restart(0);
    EXPECT_TRUE(cat.isEmotion());
    EXPECT_TRUE(emotion->isVisible());  // from the first frame of the anim
    playNext();
    EXPECT_FALSE(cat.isEmotion());
    EXPECT_FALSE(emotion->isVisible());

    // Status 1 picks the second start group, the one with in and out animations.
    restart(1);
    std::vector<bool> shown{cat.isEmotion()};
    for (int i = 0; i < 2; ++i) {
        playNext();
        shown.push_back(cat.isEmotion());
    }
    EXPECT_EQ(played.back(), "sleep_out");
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false}));  // in, drawn anim, out
}

TEST_F(CatAnimationTest, SwitchingAwayPausesTheTimelineAndForgetsTheLoop) {
    load(catFile(loopGroup("sleep_in", "sleep_out", 100, animWithEmotion("sleep_joy", 100, 100)), ""));
    restart();
    // Moves from "sleep_in" to the drawn animation, so that the loop, the exit request and the
    // emotion mark are all set before the pause has to clear them.
    playNext();
    cat.requestExit();
    ASSERT_TRUE(cat.isEmotion());
    cat.pause();
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_FALSE(cat.isLoop());
    EXPECT_FALSE(cat.isExitRequest());
    EXPECT_FALSE(cat.isEmotion());
    EXPECT_EQ(cat.getLoopCount(), 0);
}

// [SECTION] Frame events

TEST_F(CatAnimationTest, CriesOnlyInTheFirstTwoAnimationsOfALoop) {
    load(catFile(loopGroup("idol_joy", "sleep_out", 100, anim("idol_relax")), ""));
    restart();
    // Five animations fit into 4.5 s. The cry of "idol_joy" and that of the first "idol_relax" are
    // heard, and the repeats stay silent.
    run(4.5);  // idol_joy, then idol_relax four times, 0.9 s each
    ASSERT_GE(played.size(), 5u);
    EXPECT_EQ(cries, (std::vector<std::string>{"sound/se/cat_cry_joy.wav", "sound/se/cat_cry_relax.wav"}));
}

TEST_F(CatAnimationTest, CryVoiceFollowsTheAnimationAndTheCatsVoiceType) {
    struct Case {
        int catNo;
        std::string animation, sound;
    };
    // The animation picks the cry and the cat number the voice: 1 adds the kitten ending, 6 the
    // fat one and 13 the jb one, while 9 and 12 use the plain file. "walk" has no cry, so its
    // sound is empty even for a cry event.
    const Case cases[] = {
        {1, "idol_joy", "sound/se/cat_cry_joy_kitten.wav"},  {6, "idol_relax", "sound/se/cat_cry_relax_fat.wav"},
        {13, "sleep_joy", "sound/se/cat_cry_sleep_joy_jb.wav"}, {9, "idol_joy", "sound/se/cat_cry_joy.wav"},
        {12, "sleep_joy", "sound/se/cat_cry_sleep_joy.wav"}, {5, "walk", ""},
    };
    for (const Case& c : cases) {
        load(catFile(group("", anim(c.animation)), ""));
        restart();
        // The event is passed in directly, so the sound can be checked without running the
        // timeline up to its frame.
        const auto reaction = cat.onFrameEvent({"cry", catRoot, 0}, catRoot, c.catNo);
        EXPECT_EQ(reaction.crySound, c.sound) << "cat " << c.catNo << " " << c.animation;
        EXPECT_FALSE(reaction.isGrooming);
    }
    EXPECT_TRUE(cat.onFrameEvent({"wave", catRoot, 0}, catRoot, 5).crySound.empty());
}

// A local point is scaled by 2, then moved by the cat root and the layout root. The arm at (30,
// 20) becomes (60, 40), then (160, 90), then (360, 390). The foot at (-20, 0) becomes (-40, 0),
// then (60, 50), then (260, 350).
TEST_F(CatAnimationTest, GroomingStartsAtTheAnimatedNodeInWorldSpace) {
    struct Case {
        std::string animation;
        engine::Vec2 point;
        float interval;
    };
    // Layout root at (200, 300), cat root at (100, 50) scaled 2: the arm is
    // keyed to (30, 20) at its event frame, the foot stands at (-20, 0).
    const Case cases[] = {
        {"arm_grooming", {360, 390}, GameData::kGroomingArmInterval},
        {"foot_grooming", {260, 350}, GameData::kGroomingFootInterval},
    };
    for (const Case& c : cases) {
        load(catFile(group("", anim(c.animation)), ""));
        groomings.clear();
        restart();
        // Stops short of the 0.9 s an animation lasts, so the grooming event fires once and not
        // again in a repeat.
        run(0.8);
        ASSERT_EQ(groomings.size(), 1u) << c.animation;
        EXPECT_FLOAT_EQ(groomings[0].groomingPoint.x, c.point.x) << c.animation;
        EXPECT_FLOAT_EQ(groomings[0].groomingPoint.y, c.point.y) << c.animation;
        // The interval depends on which grooming animation plays, so the arm and the foot have
        // separate constants.
        EXPECT_FLOAT_EQ(groomings[0].groomingInterval, c.interval);
    }
    EXPECT_TRUE(cries.empty());
}

} // namespace
