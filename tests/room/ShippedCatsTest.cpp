// The 15 shipped cats, read by the game's own reader from the built data
// folder: every animation their files name is in their timeline, every group
// can play something, a catch-all table comes last, and a minute of play in
// every status logs nothing.

#include "DreamsTestScene.h"

#include "room/CatAnimation.h"

#include "model/GameData.h"
#include "support/DataDir.h"
#include "support/LogCapture.h"

#include "engine/layout/LayoutReader.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Checks the real cat files in two passes over the cats 1 to kCatNum. The first runs no frames: it
// compares the animation names in a cat's parameter file with the timeline of its layout. The
// second puts the layout on the scene and lets the timeline's last-frame callback ask CatAnimation
// for the next animation, while a log capture collects complaints. The layout number is padded to
// two digits, so cat 5 is read from cs/common/cat05.csb.
std::string catLayout(int catNo) {
    char name[32];
    std::snprintf(name, sizeof name, "cs/common/cat%02d.csb", catNo);
    return name;
}

// The scene of the dream tests, reading the built data folder instead of the fixtures.
class ShippedCatsTest : public dreamstest::DreamsTestScene {
protected:
    // The base runs first, so that the search paths set here replace whatever it chose.
    void SetUp() override {
        DreamsTestScene::SetUp();
        engine::FileUtils::instance().setSearchPaths({testsupport::dataDir() + "/"});
    }
};

// Uses EXPECT throughout, so one run reports all the bad names of a file; `where` and the group
// number, counted from 1, tell them apart.
void checkGroups(const std::vector<CatAnimation::AnimInfo>& groups, const engine::ActionTimeline& timeline,
                 const std::string& where) {
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const auto& group = groups[g];
        const std::string at = where + " group " + std::to_string(g + 1);
        EXPECT_FALSE(group.anims.empty()) << at << " has no anim";
        for (const std::string& name : {group.inAnimName, group.outAnimName}) {
            // The in and out animations are optional: an empty name passes.
            EXPECT_TRUE(name.empty() || timeline.hasAnimation(name)) << at << ": no animation \"" << name << "\"";
        }
        for (const auto& anim : group.anims) {
            EXPECT_TRUE(timeline.hasAnimation(anim.name)) << at << ": no animation \"" << anim.name << "\"";
        }
    }
}

TEST_F(ShippedCatsTest, EveryNamedAnimationExistsAndACatchAllTableComesLast) {
    for (int catNo = 1; catNo <= GameData::kCatNum; ++catNo) {
        const std::string file = CatAnimation::parameterFileName(catNo);
        auto timeline = engine::LayoutReader::createTimeline(catLayout(catNo));
        CatAnimation cat;
        ASSERT_TRUE(timeline) << catLayout(catNo);
        ASSERT_TRUE(cat.loadParameters(file));
        // An assertion, because back() below is undefined on an empty list.
        ASSERT_FALSE(cat.getTables().empty()) << file;
        checkGroups(cat.getStartList(), *timeline, file + " start");
        for (std::size_t t = 0; t < cat.getTables().size(); ++t) {
            checkGroups(cat.getTables()[t].groups, *timeline, file + " table " + std::to_string(t + 1));
        }
        const CatAnimation::Table& last = cat.getTables().back();
        // A negative bound stands for no limit, so four of them accept whatever hairball count and
        // tap time come up.
        EXPECT_TRUE(last.hairballsMin < 0 && last.hairballsMax < 0 && last.lastTapTimeMin < 0 &&
                    last.lastTapTimeMax < 0)
            << file << ": the last table is not a catch-all";
    }
}

TEST_F(ShippedCatsTest, EveryCatPlaysAMinuteInEveryStatusWithoutAComplaint) {
    testsupport::LogCapture log;
    for (int catNo = 1; catNo <= GameData::kCatNum; ++catNo) {
        auto node = engine::LayoutReader::createNode(catLayout(catNo));
        auto timeline = engine::LayoutReader::createTimeline(catLayout(catNo));
        ASSERT_TRUE(node && timeline) << catLayout(catNo);
        scene->addChild(node);
        CatAnimation cat;
        ASSERT_TRUE(cat.loadParameters(CatAnimation::parameterFileName(catNo)));
        cat.setTimeline(timeline);
        const double lastTap = engine::Clock::now();
        int choices = 0;
        // Plays the part of the room when an animation ends. Choices 0, 3, 6 and so on report an
        // empty floor, the others 150 hairballs, so tables for both cases get their turn.
        timeline->setLastFrameCallFunc([&] {
            cat.playNextAnimation(choices % 3 == 0 ? 0 : 150, lastTap);
            ++choices;
        });
        node->runAction(timeline);
        for (int status = 0; status <= 2; ++status) {
            cat.restart(status, 20, lastTap);
            EXPECT_FALSE(cat.getCurrentName().empty()) << "cat " << catNo << " status " << status;
            // 600 steps of 0.1 s make the minute. An exit is requested at step 0, right after the
            // restart, and then every 9.7 s.
            for (int i = 0; i < 60 * 10; ++i) {
                if (i % 97 == 0) cat.requestExit();
                run(0.1, 0.1f);
            }
        }
        // At least four choices means that the counts 0, 150, 150 and 0 were all tried.
        EXPECT_GT(choices, 3) << "cat " << catNo << " never moved on";
        // The callback refers to cat, choices and lastTap, which end with this pass of the loop,
        // so the node leaves the scene before they do.
        node->removeFromParent();
    }
    // The message after << is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

} // namespace
