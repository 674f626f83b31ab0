// One bad node line in a layout the room loads (a picture that is not
// there) breaks that layout's tree while its timeline still builds. The
// room is built all the same and plays on without that piece.

#include "RoomTest.h"

#include "engine/base/FileIO.h"
#include "engine/base/FileUtils.h"
#include "engine/layout/LayoutReader.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using roomtest::kOnCat;
using roomtest::kOnFloor;
using roomtest::RoomTest;

class BrokenRoomPieces : public RoomTest {
protected:
    // The fixture's layout with one node line that cannot be built, under
    // its root, found before the fixture's own.
    void breakLayout(const std::string& name) {
        auto text = engine::readTextFile(std::string(VELUNE_ROOM_FIXTURES) + "cs/common/" + name);
        ASSERT_TRUE(text) << name;
        std::size_t root = 0;  // where the root's line starts
        if (!text->starts_with("node ")) {
            const auto at = text->find("\nnode ");
            ASSERT_NE(at, std::string::npos) << name;
            root = at + 1;
        }
        text->insert(text->find('\n', root) + 1, "  sprite broken image=image/none.png\n");
        engine::makeDirectories(dir.file("cs/common"));
        ASSERT_TRUE(engine::writeFileAtomically(dir.file("cs/common/" + name), *text));
        engine::FileUtils::instance().setSearchPaths(
            {dir.path().string() + "/", VELUNE_ROOM_FIXTURES, testsupport::dataDir() + "/"});
        engine::LayoutReader::purgeCache();
    }

    // A minute of play that touches every piece: boost, dream, taps, a clean floor.
    void play() {
        data().gameRulesData.isBoost = true;
        frame();
        data().gameRulesData.isBoost = false;
        frame();
        room->requestDreamState(MainRoomLayer::kDreamStateWait);
        frame();
        tap(kOnCat);
        run(1.5);
        tap(kOnFloor);
        gatherAllLying();
        run(60);
    }

    testsupport::TempDir dir;
};

TEST_F(BrokenRoomPieces, TheRoomPlaysOnWithoutABrokenEffectOrDream) {
    for (const char* name : {"effect_cleaning.csb", "effect_boost.csb", "dream_balloon.csb", "dream_omen.csb"}) {
        SCOPED_TRACE(name);
        breakLayout(name);
        {
            testsupport::LogCapture log;
            buildRoom();
            EXPECT_TRUE(log.contains(std::string(name) + ":")) << "the file is named";
            EXPECT_TRUE(log.contains("node \"broken\": missing image image/none.png"));
        }
        play();
        EXPECT_GT(data().recordData.tapCount, InfInt(0)) << "the cat still takes taps";
        room->removeFromParent();
        room.reset();
        std::filesystem::remove(dir.file(std::string("cs/common/") + name));
    }
}

TEST_F(BrokenRoomPieces, ACatWhoseLayoutIsBrokenNeverComesOnAndTheShownCatStays) {
    breakLayout("cat06.csb");
    buildRoom();
    testsupport::LogCapture log;
    data().currentCatIndex = 1;  // cat 06
    for (int i = 0; i < 3; ++i) {
        room->changeCat();
        frame();
    }
    EXPECT_EQ(log.lines.size(), 1u) << "said once, not every frame";
    EXPECT_EQ(room->getCurrentCatIndex(), 0);
    EXPECT_TRUE(room->getCatInfo(0).catRoot->isVisible());
    tap(kOnCat);
    EXPECT_GT(data().recordData.tapCount, InfInt(0)) << "the shown cat still takes taps";
}

} // namespace
