// Layouts of the notebook screens that lack nodes or files: each missing
// node is named once in the log, the screen works with what it has, and a
// screen whose layout cannot be read is not made at all.

#include "ui/GameMenuLayer.h"
#include "ui/RecordLayer.h"
#include "ui/StoryLayer.h"
#include "ui/StoryUnLockLayer.h"

#include "ScreenFixture.h"
#include "support/LogCapture.h"

#include "engine/layout/LayoutReader.h"

#include <gtest/gtest.h>

namespace {

class BrokenNotebookLayouts : public uitest::ScreenTest {};

TEST_F(BrokenNotebookLayouts, AMenuWithoutMostNodesStillWorksWithTheRest) {
    // The test's own folder is searched before the shipped data, so this file replaces the real
    // menu layout. It has button_record as a text and leaves out button_diary, to tell a node of
    // the wrong kind from one that is absent.
    writeData("cs/en/menu_layer.csb",
              "node menu_layer\n"
              "  text button_record string=not-a-button\n"
              "  button button_bgm_on normal=image/ui/menu/switch_on.png position=100,100\n");
    // In place before create(), since the messages checked next are logged while the menu is being
    // made.
    testsupport::LogCapture log;
    auto menu = GameMenuLayer::create();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(log.contains("cs/en/menu_layer.csb: node \"//button_record\" is of another kind"));
    EXPECT_TRUE(log.contains("cs/en/menu_layer.csb: node \"//button_diary\" is missing"));
    EXPECT_TRUE(log.contains("\"text_version\" is missing"));
    hostMenu(menu);
    menu->setEnableButton(true);
    frame();
    // The tap goes through the director's touch input at the point where the button is drawn, so
    // the menu has to be hosted, enabled and given a frame first.
    tapOn(menu->getBaseNode()->getChildByName("button_bgm_on"));
    EXPECT_FALSE(data().settingData.isBGM);
}

TEST_F(BrokenNotebookLayouts, ScreensWithoutTheirLayoutAreNotMade) {
    // Three different ways to be unreadable: a misspelt node kind, an empty file and a node
    // without a name.
    writeData("cs/en/story_layer.csb", "node story_layer\n  tetx broken\n");
    writeData("cs/en/record_layer.csb", "");
    writeData("cs/en/story_unlock_layer.csb", "node\n");
    testsupport::LogCapture log;
    EXPECT_FALSE(StoryLayer::create());
    EXPECT_FALSE(RecordLayer::create());
    EXPECT_FALSE(StoryUnLockLayer::create(0));
    // At least one line for each of the three screens; a layout may log more than one.
    EXPECT_GE(log.lines.size(), 3u);
}

TEST_F(BrokenNotebookLayouts, AStoryPageWithoutItsPageShowsNothingForIt) {
    // This file can be read but lacks base_node, so the diary itself is still made and only the
    // page is left out.
    writeData("cs/en/story_item_node.csb", "node story_item_node\n  node not_the_page\n");
    writeData("setting/en/story_param.xml", "<s><filter><index>0</index></filter></s>");
    // Opens the story with the index 0 that the parameter file lists, so that there is a page to
    // attempt; otherwise a count of 0 would prove nothing.
    data().storyData[0].isOpen = true;
    testsupport::LogCapture log;
    auto diary = StoryLayer::create();
    ASSERT_TRUE(diary);
    EXPECT_EQ(diary->getPageCount(), 0u);
    EXPECT_TRUE(log.contains("story_item_node.csb: node \"base_node\" is missing"));
}

} // namespace
