// The logo loads the room's layouts, pictures and atlases while it shows, so
// the frame that builds the room reads no file.

#include "app/LogoLayer.h"

#include "room/RoomTestSupport.h"
#include "support/LoadedContent.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace {

class LogoPreloadTest : public roomtest::SceneTest {
protected:
    // Content loaded here is dropped, so later tests do not find it already in memory.
    void TearDown() override {
        testsupport::forgetLoadedContent();
        SceneTest::TearDown();
    }
};

TEST_F(LogoPreloadTest, TheRoomFindsItsFilesLoadedAfterTheLogo) {
    // Earlier tests may have loaded the same files, which would hide a logo that loads nothing.
    testsupport::forgetLoadedContent();
    director().runWithScene(LogoLayer::createScene());
    const std::size_t atStart = engine::TextureCache::instance().size();  // the title
    director().tick(0.0f);
    const engine::Scene* logo = director().getRunningScene();
    // 59 frames stay just under the logo's one second, so all the loading must be done while it
    // still shows.
    for (int i = 0; i < 59; ++i) director().tick(roomtest::kFrame);
    ASSERT_EQ(director().getRunningScene(), logo);
    const std::size_t loaded = engine::TextureCache::instance().size();
    EXPECT_GT(loaded, atStart) << "the room's pictures";
    EXPECT_NE(engine::SpriteFrameCache::instance().getSpriteFrameByName("kedama_rare_1.png"), nullptr)
        << "the hairballs' atlas";

    // Up to three frames more, because rounding in the summed frame times can shift the end
    // slightly.
    for (int i = 0; i < 3 && director().getRunningScene() == logo; ++i) director().tick(roomtest::kFrame);
    director().tick(0.0f);
    ASSERT_NE(director().getRunningScene(), logo);
    ASSERT_EQ(director().getRunningScene()->getChildrenCount(), 1u) << "the game scene has its room";
    // An equal count before and after the change means that building the room added no texture.
    EXPECT_EQ(engine::TextureCache::instance().size(), loaded) << "the room's frame loaded no picture";
}

} // namespace
