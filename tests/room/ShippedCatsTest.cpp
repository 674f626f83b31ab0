// The 15 shipped cats, read by the game's own reader from the built data
// folder: every animation their files name is in their timeline, every group
// can play something, a catch-all table comes last, and a minute of play in
// every status logs nothing.

#include "room/CatAnimation.h"

#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/layout/LayoutReader.h"
#include "model/GameData.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string catLayout(int catNo) {
    char name[32];
    std::snprintf(name, sizeof name, "cs/common/cat%02d.csb", catNo);
    return name;
}

class ShippedCatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManual(1'800'000'000.0);
        engine::seedRandom(15);
        engine::Director::getInstance()->reset();
        const char* data = std::getenv("VELUNE_DATA_DIR");
        engine::FileUtils::instance().setSearchPaths({std::string(data ? data : "data") + "/"});
        engine::LayoutReader::purgeCache();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->tick(0);
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        engine::LayoutReader::purgeCache();
        engine::FileUtils::instance().setSearchPaths({});
        engine::Clock::useWall();
    }

    engine::RefPtr<engine::Scene> scene;
};

void checkGroups(const std::vector<CatAnimation::AnimInfo>& groups, const engine::ActionTimeline& timeline,
                 const std::string& where) {
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const auto& group = groups[g];
        const std::string at = where + " group " + std::to_string(g + 1);
        EXPECT_FALSE(group.anims.empty()) << at << " has no anim";
        for (const std::string& name : {group.inAnimName, group.outAnimName}) {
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
        ASSERT_FALSE(cat.getTables().empty()) << file;
        checkGroups(cat.getStartList(), *timeline, file + " start");
        for (std::size_t t = 0; t < cat.getTables().size(); ++t) {
            checkGroups(cat.getTables()[t].groups, *timeline, file + " table " + std::to_string(t + 1));
        }
        const CatAnimation::Table& last = cat.getTables().back();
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
        timeline->setLastFrameCallFunc([&] {
            cat.playNextAnimation(choices % 3 == 0 ? 0 : 150, lastTap);
            ++choices;
        });
        node->runAction(timeline);
        for (int status = 0; status <= 2; ++status) {
            cat.restart(status, 20, lastTap);
            EXPECT_FALSE(cat.getCurrentName().empty()) << "cat " << catNo << " status " << status;
            for (int i = 0; i < 60 * 10; ++i) {
                if (i % 97 == 0) cat.requestExit();
                engine::Clock::advance(0.1);
                engine::Director::getInstance()->tick(0.1f);
            }
        }
        EXPECT_GT(choices, 3) << "cat " << catNo << " never moved on";
        node->removeFromParent();
    }
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

} // namespace
