// The way a player goes through the screens the game menu opens: rearrange
// the room (another background and window, one goods put away) and see the
// room change, read every how-to page, scroll the credits to their end.

#include "RearrangingTest.h"

#include "ui/CreditLayer.h"
#include "ui/HowtoLayer.h"

#include "model/Placement.h"
#include "room/GameRules.h"
#include "room/MainRoomLayer.h"

#include "engine/render/SceneDrawer.h"

#include <fstream>
#include <iterator>

namespace uitest {
namespace {

// Reads the file as raw bytes, with no line-ending translation. A file that cannot be opened gives
// an empty string, so the render itself is checked in roomPicture before its bytes are used.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ScreensFlowTest : public RearrangingTest {
protected:
    // Renders the scene at a quarter of 720 x 1280 on each side and returns the PNG's bytes, so
    // two states of the room can be compared as plain strings. Each call needs its own name, or
    // the later picture replaces the earlier file.
    std::string roomPicture(const std::string& name) {
        const std::string file = overlay.file(name + ".png");
        EXPECT_TRUE(engine::SceneDrawer::renderToPNG(*scene, 180, 320, 720, 1280, file));
        return fileBytes(file);
    }
};

TEST_F(ScreensFlowTest, RearrangeReadTheHowtoAndScrollTheCredits) {
    unlockWithStory(4);  // goods 5, the yarn, at place 9
    locateGoodsAtPrescribedPlaceAll();
    // The yarn must stand at place 9 beforehand, or the -1 expected there at the end would prove
    // nothing.
    ASSERT_EQ(getPlacementObjectIndex(9), 0);
    GameRules rules;
    const auto room = MainRoomLayer::create(&rules);
    ASSERT_TRUE(room);
    scene->addChild(room);
    frame();
    const std::string before = roomPicture("before");

    // A fatal failure inside a helper only leaves the helper, so this wrapper is what stops the
    // test when the screen does not open.
    ASSERT_NO_FATAL_FAILURE(open());
    // Each tap on a spot chooses what the next entry applies to: spot 0 takes entry 3, spot 1
    // takes entry 0 and spot 9 is put away. After OK the placement table therefore reads 3, 0 and
    // -1 at those places.
    tapSpot(0);
    ASSERT_TRUE(tapEntry(entryName(3)));
    tapSpot(1);
    ASSERT_TRUE(tapEntry(entryName(0)));
    tapSpot(9);
    ASSERT_TRUE(tapEntry("entry_put_away"));
    tapButton("button_ok");
    frame();
    EXPECT_EQ(getPlacementObjectIndex(0), 3);
    EXPECT_EQ(getPlacementObjectIndex(1), 0);
    EXPECT_EQ(getPlacementObjectIndex(9), -1);
    EXPECT_NE(roomPicture("after"), before) << "the room shows the new choice";

    auto howto = HowtoLayer::create();
    ASSERT_TRUE(howto);
    scene->addChild(howto);
    run(0.2);
    // The arrow hides on the last page, which ends the loop. The half second lets a page settle
    // before the arrow is looked at and pressed again, and a press that fails ends the test.
    while (howto->getRightArrow()->isVisible()) {
        ASSERT_TRUE(press(howto->getRightArrow()));
        run(0.5);
    }
    EXPECT_EQ(howto->getPageView()->getCurrentPageIndex() + 1, howto->getPageView()->getPages().size());
    ASSERT_TRUE(press(dynamic_cast<engine::Widget*>(howto->find("//button_back"))));
    run(0.2);
    // The local pointer keeps the layer alive after it has left the scene, so its parent can still
    // be asked for.
    EXPECT_EQ(howto->getParent(), nullptr);

    auto credits = CreditLayer::create();
    ASSERT_TRUE(credits);
    scene->addChild(credits);
    run(0.2);
    credits->getListView()->jumpToBottom();
    frame();
    EXPECT_FLOAT_EQ(credits->getListView()->getScrollOffset(), credits->getListView()->getMaxScrollOffset());
    ASSERT_TRUE(press(dynamic_cast<engine::Widget*>(credits->find("//button_back"))));
    run(0.2);
    EXPECT_EQ(credits->getParent(), nullptr);
}

} // namespace
} // namespace uitest
