/*
 * Drives the rearranging screen from opening to closing and checks what may be chosen, what the
 * preview shows and when a choice becomes a stored placement. The layer holds a working choice for
 * each place, starting from the stored one; OK writes it back, while Cancel and the back button
 * drop it. Tests set unlock flags and placements first, then open the layer and tap spots and list
 * entries by name. Goods indices count from 0, but the comments and picture names count from 1, so
 * index 5 is goods 6. A placement of -1 is an empty place.
 */
#include "RearrangingTest.h"

#include "ui/RearrangingCandidates.h"

#include "model/Placement.h"
#include "room/GameRules.h"
#include "room/MainRoomLayer.h"
#include "support/LogCapture.h"

#include "engine/base/FileUtils.h"
#include "engine/core/BackButton.h"
#include "engine/render/Sprite.h"

#include <array>

namespace uitest {
namespace {

// Copies the values out. getPlacementObjectIndex gives access to the stored entry itself, so a
// comparison needs a snapshot that later writes cannot change.
std::array<int, GameData::kPlacementPlaceNum> placements() {
    std::array<int, GameData::kPlacementPlaceNum> now{};
    for (int place = 0; place < GameData::kPlacementPlaceNum; ++place) now[static_cast<std::size_t>(place)] = getPlacementObjectIndex(place);
    return now;
}

// Passes null through, so the result of entry() can be handed over unchecked. The answer is also
// null when the entry has no child "icon" or that child is not a sprite.
const engine::Sprite* icon(const engine::Widget* entry) {
    return entry ? dynamic_cast<const engine::Sprite*>(entry->getChildByName("icon")) : nullptr;
}

// [SECTION] Choosing and keeping

TEST_F(RearrangingTest, CancelAfterManyTapsLeavesEveryPlacementAsItWas) {
    for (int goods : {0, 2, 4, 5, 6, 7}) unlockWithStory(goods);
    locateGoodsAtPrescribedPlaceAll();
    const auto before = placements();
    ASSERT_NO_FATAL_FAILURE(open());
    for (int place : {0, 1, 8, 6, 4}) {
        tapSpot(place);
        // The names are copied before the first tap and each entry is looked up again by name, so
        // the loop holds no pointers into a list that the taps may change.
        for (const std::string& name : entryNames()) {
            // An entry that takes no touch would make tapEntry scroll through the whole list and
            // then give up.
            if (entry(name)->isTouchEnabled()) tapEntry(name);
        }
    }
    // Without this check the test would also pass if no tap had landed. The four backgrounds are
    // all choosable, so the last tap at place 0 is on entry03 and the working choice ends at 3.
    EXPECT_NE(layer->getWorkingChoice(0), before[0]) << "the taps changed the working choice";
    tapButton("button_cancel");
    EXPECT_EQ(layer->getParent(), nullptr) << "closed and gone";
    EXPECT_EQ(placements(), before);
}

TEST_F(RearrangingTest, EscapeIsCancelWithTheSameFadeAndCloseAction) {
    unlockWithStory(5);
    locateGoodsAtPrescribedPlaceAll();
    const auto before = placements();
    ASSERT_NO_FATAL_FAILURE(open());
    bool closed = false;
    layer->setCloseCallback([&closed] { closed = true; });
    tapSpot(0);
    ASSERT_TRUE(tapEntry(entryName(3)));
    // Makes sure there is a change to throw away before the back button is pressed.
    ASSERT_NE(layer->getWorkingChoice(0), before[0]);
    EXPECT_TRUE(engine::BackButton::instance().press());
    // Stops in the middle of the closing fade. The 0.1 seconds after it carry the layer past the
    // end, where the close action has run.
    run(0.05);
    for (const auto& root : layer->getChildren()) EXPECT_LT(root->getOpacity(), 255) << "both roots fade out";
    run(0.1);
    EXPECT_TRUE(closed);
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(placements(), before);
    // A closed layer must take its handler with it, or the next back press would still go to a
    // screen that has left the scene.
    EXPECT_EQ(engine::BackButton::instance().handlerCount(), 0u);
}

TEST_F(RearrangingTest, OkWritesTheChoiceAndTheRoomShowsItOnItsNextFrame) {
    unlockWithStory(5);  // goods 6 at place 10, with window 6
    locateGoodsAtPrescribedPlaceAll();
    // Place 1 must start at window 1. The test later picks window 0, and that result would prove
    // nothing if 0 had been there from the start.
    ASSERT_EQ(getPlacementObjectIndex(1), 1);
    GameRules rules;
    const auto room = MainRoomLayer::create(&rules);
    ASSERT_TRUE(room);
    scene->addChild(room);
    // Lets the room draw the old placements first, so the checks at the end see it follow a change
    // and not merely start out right.
    frame();
    ASSERT_NO_FATAL_FAILURE(open());
    tapSpot(0);
    ASSERT_TRUE(tapEntry(entryName(2)));
    tapSpot(1);
    ASSERT_TRUE(tapEntry(entryName(0)));
    tapSpot(10);  // goods 6 stands here once made
    // Nothing has been tapped at this place yet, so the working choice is still the stored
    // placement: goods 6 is candidate 1 of place 10.
    ASSERT_EQ(layer->getWorkingChoice(10), 1);
    ASSERT_TRUE(tapEntry("entry_put_away"));
    tapButton("button_ok");
    frame();

    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(getPlacementObjectIndex(0), 2);
    EXPECT_EQ(getPlacementObjectIndex(1), 0);
    EXPECT_EQ(getPlacementObjectIndex(10), -1) << "put away";
    // For each changed place the new piece must be shown and the old one hidden; at place 10 there
    // is no new piece, so its former one just disappears.
    EXPECT_TRUE(room->getPlacementNode(0, 2)->isVisible());
    EXPECT_FALSE(room->getPlacementNode(0, 0)->isVisible());
    EXPECT_TRUE(room->getPlacementNode(1, 0)->isVisible());
    EXPECT_FALSE(room->getPlacementNode(1, 1)->isVisible());
    EXPECT_FALSE(room->getPlacementNode(10, 1)->isVisible());
}

TEST_F(RearrangingTest, OnlyGoodsSpotsOfferThePutAwayEntry) {
    ASSERT_NO_FATAL_FAILURE(open());
    for (int place = 0; place < GameData::kPlacementPlaceNum; ++place) {
        tapSpot(place);
        const std::vector<std::string> names = entryNames();
        // Has to stop the test here, because front() below needs at least one name.
        ASSERT_FALSE(names.empty()) << "place " << place;
        // Comparing two truth values checks both directions: places 0 and 1, the room and its
        // window, can be changed but not emptied, and from place 2 on the put-away entry comes
        // first.
        EXPECT_EQ(names.front() == "entry_put_away", place >= 2) << "place " << place;
    }
}

// [SECTION] What may be chosen

TEST_F(RearrangingTest, BackgroundsAreAllChoosableAndOfTheWindowsOnlyTheFirst) {
    ASSERT_NO_FATAL_FAILURE(open());
    tapSpot(0);
    EXPECT_EQ(entryNames(), (std::vector<std::string>{"entry00", "entry01", "entry02", "entry03"}));
    for (const std::string& name : entryNames()) EXPECT_TRUE(entry(name)->isTouchEnabled()) << name;
    tapSpot(1);
    // The loop below uses entry00 to entry10 without null checks, so a shorter list must end the
    // test here.
    ASSERT_EQ(entryNames().size(), 11u);
    for (int index = 0; index < 11; ++index) {
        const engine::Widget* item = entry(entryName(index));
        EXPECT_EQ(item->isTouchEnabled(), index == 0) << "window entry " << index;
        EXPECT_EQ(icon(item)->getResourceName(), index == 0 ? "image_ext/ui/icon_window/window01.png"
                                                            : "image_ext/ui/rearranging/goods_question_b.png");
    }
}

// Sets two candidates of the same place side by side: goods 4 is made but its story is closed,
// goods 12 has both flags. The unlock flag alone must not make an entry choosable.
TEST_F(RearrangingTest, AGoodsWhoseStoryIsClosedIsAQuestionMarkThatCannotBeChosen) {
    getGoodsData(3).isUnlock = true;  // goods 4, place 2, candidate 0: made, story not read
    unlockWithStory(11);               // goods 12, candidate 1
    ASSERT_NO_FATAL_FAILURE(open());
    tapSpot(2);
    const engine::Widget* closedStory = entry(entryName(0));
    ASSERT_TRUE(closedStory);
    EXPECT_FALSE(closedStory->isTouchEnabled());
    EXPECT_EQ(icon(closedStory)->getResourceName(), "image_ext/ui/rearranging/goods_question_b.png");
    EXPECT_FALSE(icon(closedStory)->isFlippedX());
    // The list is scrolled through and the entry is never pressable, so no press is sent and the
    // place keeps its -1.
    EXPECT_FALSE(tapEntry(entryName(0)));
    EXPECT_EQ(layer->getWorkingChoice(2), -1);
    EXPECT_TRUE(entry(entryName(1))->isTouchEnabled());
    EXPECT_EQ(icon(entry(entryName(1)))->getResourceName(), "image_ext/ui/icon_goods/goods12.png");
}

TEST(RearrangingCandidates, MirroredGoodsUseTheirOwnPictureOrAreFlipped) {
    // This test runs without the screen fixture, so it resets the shared game data itself.
    resetGameData();
    struct Case {
        int place, index;
        const char* icon;
        bool flipped;
    };
    // Which side counts as mirrored depends on the goods: goods 7 takes its "b" picture at places
    // 8 and 9, goods 8 at places 10 and 11. A goods with a picture for the mirrored side is not
    // flipped as well, or it would face the wrong way; goods 3, 5 and 9 are flipped from their
    // plain picture.
    for (const Case& c : {Case{8, 2, "goods07b.png", false}, Case{9, 2, "goods07b.png", false},
                          Case{10, 2, "goods07.png", false}, Case{11, 2, "goods07.png", false},
                          Case{4, 0, "goods03.png", true}, Case{5, 0, "goods03.png", false},
                          Case{10, 3, "goods08b.png", false}, Case{11, 3, "goods08b.png", false},
                          Case{8, 3, "goods08.png", false}, Case{10, 0, "goods05.png", true},
                          Case{5, 1, "goods09.png", true}, Case{6, 0, "goods01.png", false}}) {
        const ui::RearrangingCandidate candidate = ui::describeRearrangingCandidate(c.place, c.index);
        EXPECT_EQ(candidate.icon, std::string("image_ext/ui/icon_goods/") + c.icon) << "place " << c.place;
        EXPECT_EQ(candidate.flipped, c.flipped) << c.icon << " at place " << c.place;
    }
    // The index counts from 0 and the picture from 1, so background 3 is room04.png.
    EXPECT_EQ(ui::describeRearrangingCandidate(0, 3).icon, "image_ext/ui/icon_room/room04.png");
    EXPECT_FALSE(ui::isMirroredAtPlace(0, 3)) << "the room itself is never mirrored";
    EXPECT_FALSE(ui::isMirroredAtPlace(1, 7));
}

TEST_F(RearrangingTest, TheListShowsMirroredPicturesAndMarksTheChoice) {
    unlockWithStory(2);  // goods 3
    unlockWithStory(6);  // goods 7
    // Writes straight into the stored placement. It has to happen before open(), as the layer's
    // first marked entry comes from it.
    getPlacementObjectIndex(4) = 0;
    ASSERT_NO_FATAL_FAILURE(open());
    tapSpot(4);
    EXPECT_TRUE(icon(entry(entryName(0)))->isFlippedX());
    EXPECT_TRUE(entry(entryName(0))->getChildByName("select_frame_sprite")->isVisible()) << "the standing choice";
    // An entry has two frames, and the choice swaps them: the chosen entry shows the select frame
    // and hides the plain one, the others the reverse.
    EXPECT_FALSE(entry(entryName(0))->getChildByName("frame_sprite")->isVisible());
    EXPECT_FALSE(entry("entry_put_away")->getChildByName("select_frame_sprite")->isVisible());
    EXPECT_EQ(entry(entryName(0))->getContentSize(), engine::Size(210, 210));
    tapSpot(5);
    EXPECT_FALSE(icon(entry(entryName(0)))->isFlippedX());
    tapSpot(8);
    EXPECT_EQ(icon(entry(entryName(2)))->getResourceName(), "image_ext/ui/icon_goods/goods07b.png");
    EXPECT_FALSE(icon(entry(entryName(2)))->isFlippedX());
    ASSERT_TRUE(tapEntry(entryName(2)));
    EXPECT_TRUE(entry(entryName(2))->getChildByName("select_frame_sprite")->isVisible());
    EXPECT_FALSE(entry("entry_put_away")->getChildByName("select_frame_sprite")->isVisible());
    EXPECT_TRUE(entry("entry_put_away")->getChildByName("frame_sprite")->isVisible());
}

// [SECTION] The board, the spots and the preview

TEST_F(RearrangingTest, TheBoardSlidesUpOnceAndTheChosenSpotIsDimmed) {
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_FLOAT_EQ(layer->getBoard()->getPositionY(), -225.0f);
    EXPECT_FALSE(layer->isBoardShown());
    // Uses press() and not tapSpot(), whose 0.15 seconds would finish the slide before its running
    // action could be counted.
    ASSERT_TRUE(press(layer->getSpotButton(3)));
    EXPECT_EQ(layer->getBoard()->getNumberOfRunningActions(), 1u);
    run(0.1);
    EXPECT_EQ(layer->getBoard()->getPosition(), engine::Vec2(0, 0));
    EXPECT_FALSE(layer->getSpotButton(3)->isEnabled());
    EXPECT_FALSE(layer->getSpotButton(3)->isBright());
    EXPECT_FALSE(press(layer->getSpotButton(3))) << "a dimmed spot takes no touch";

    ASSERT_TRUE(press(layer->getSpotButton(7)));
    // The board is already up, so choosing another spot changes the list but starts no second
    // slide.
    EXPECT_EQ(layer->getBoard()->getNumberOfRunningActions(), 0u) << "it slides only once";
    EXPECT_EQ(layer->getSelectedPlace(), 7);
    EXPECT_TRUE(layer->getSpotButton(3)->isEnabled());
    EXPECT_TRUE(layer->getSpotButton(3)->isBright());
    EXPECT_FALSE(layer->getSpotButton(7)->isEnabled());
    // One sound each for spots 3 and 7. The refused press on the dimmed spot adds none.
    EXPECT_EQ(effectsPlayed("sound/se/tap.wav"), 2);
}

TEST_F(RearrangingTest, GoodsHopInAndOutWhileBackgroundsChangeAtOnce) {
    unlockWithStory(4);   // goods 5
    unlockWithStory(13);  // goods 14
    getPlacementObjectIndex(8) = 0;
    ASSERT_NO_FATAL_FAILURE(open());
    engine::Node* yarn = layer->getPreviewNode(8, 0);
    engine::Node* wand = layer->getPreviewNode(8, 4);
    ASSERT_TRUE(yarn && wand);
    EXPECT_TRUE(yarn->isVisible());
    // Read before the hop starts, since the hop moves the node. Ending exactly here matters: a
    // small remainder would push the goods further off with each choice.
    const engine::Vec2 home = wand->getPosition();

    tapSpot(8);
    // Presses without tapEntry(), which runs 0.3 seconds and would skip the hop that is looked at
    // below.
    ASSERT_TRUE(showEntry(entryName(4)) && press(entry(entryName(4))));
    EXPECT_TRUE(wand->isVisible());
    EXPECT_FALSE(yarn->isVisible()) << "the old one vanishes when a new one comes in";
    run(0.1);
    EXPECT_GT(wand->getPositionY(), home.y) << "in the air";
    run(0.15);
    EXPECT_EQ(wand->getPosition(), home);
    EXPECT_FLOAT_EQ(wand->getScale(), 1.0f);

    // The 0.3 seconds in tapEntry() cover the whole hop out, so the node is hidden and already
    // back at its home for the next time.
    ASSERT_TRUE(tapEntry("entry_put_away"));
    EXPECT_FALSE(wand->isVisible()) << "hopped out and hidden";
    EXPECT_EQ(wand->getPosition(), home);

    tapSpot(0);
    ASSERT_TRUE(showEntry(entryName(3)) && press(entry(entryName(3))));
    EXPECT_TRUE(layer->getPreviewNode(0, 3)->isVisible());
    EXPECT_EQ(layer->getPreviewNode(0, 3)->getNumberOfRunningActions(), 0u) << "no hop for the room";
}

// Putting away starts a hop that ends by hiding the node. Choosing the same goods one frame later
// has to stop that hop; if its end still ran, the chosen goods would vanish or stay out of place
// or size.
TEST_F(RearrangingTest, ChosenAgainWhileHoppingOutItStays) {
    unlockWithStory(4);
    getPlacementObjectIndex(8) = 0;
    ASSERT_NO_FATAL_FAILURE(open());
    engine::Node* yarn = layer->getPreviewNode(8, 0);
    const engine::Vec2 home = yarn->getPosition();
    tapSpot(8);
    ASSERT_TRUE(showEntry("entry_put_away") && press(entry("entry_put_away")));
    frame();
    ASSERT_TRUE(showEntry(entryName(0)) && press(entry(entryName(0))));
    // Longer than either hop, so a leftover hide from the first one would have struck by now.
    run(0.4);
    EXPECT_TRUE(yarn->isVisible());
    EXPECT_EQ(yarn->getPosition(), home);
    EXPECT_FLOAT_EQ(yarn->getScale(), 1.0f);
}

TEST_F(RearrangingTest, ACandidateWithoutItsNodeIsLeftOutWithOneLogLine) {
    const std::string room = *engine::FileUtils::instance().getStringFromFile("cs/common/main_room_layer.csb");
    std::string withoutShelves;
    // Copies the layout line by line, each with its newline, and drops the line that names the
    // node. A last line without a newline is taken up to the end, and start is then set to the
    // size to end the loop.
    for (std::size_t start = 0; start < room.size();) {
        const std::size_t end = room.find('\n', start);
        const std::string line = room.substr(start, end == std::string::npos ? std::string::npos : end - start + 1);
        // The spaces around the name keep longer names that contain it from matching.
        if (line.find(" goods12_01 ") == std::string::npos) withoutShelves += line;
        start = end == std::string::npos ? room.size() : end + 1;
    }
    // Must come before open(), which builds the layer from this layout.
    writeData("cs/common/main_room_layer.csb", withoutShelves);
    unlockWithStory(11);
    testsupport::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(open());
    int missing = 0;
    for (const std::string& line : log.lines) missing += line.find("no node") != std::string::npos ? 1 : 0;
    EXPECT_EQ(missing, 1);
    EXPECT_TRUE(log.contains("no node \"//goods12_01\""));
    EXPECT_EQ(layer->getPreviewNode(2, 1), nullptr);
    tapSpot(2);
    // Goods 12 is unlocked and its story is open, yet candidate 1 is missing from the list because
    // it has no node to preview.
    EXPECT_EQ(entryNames(), (std::vector<std::string>{"entry_put_away", "entry00"}));
}

TEST_F(RearrangingTest, OpensAndClosesWithAFadeAndAScale) {
    // Built by hand because open() runs 0.2 seconds, and the starting scale of 0.9 would be gone
    // by then.
    layer = RearrangingLayer::create();
    ASSERT_TRUE(layer);
    scene->addChild(layer);
    EXPECT_FLOAT_EQ(layer->getScale(), 0.9f);
    run(0.1);
    EXPECT_FLOAT_EQ(layer->getScale(), 1.0f);
    for (const auto& root : layer->getChildren()) EXPECT_EQ(root->getOpacity(), 255);
    bool closed = false;
    layer->setCloseCallback([&closed] { closed = true; });
    tapButton("button_cancel");
    EXPECT_TRUE(closed);
    EXPECT_EQ(layer->getParent(), nullptr);
}

} // namespace
} // namespace uitest
