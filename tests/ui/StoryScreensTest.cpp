/*
 * Drives the story diary, the announcement of an unlocked story and single story pages through
 * taps, drags and frames. The diary and announcement tests write a small story file first and then
 * create the layer from it, while the page tests call buildStoryPage directly. Which stories are
 * open is shared state in data(), and a test that wants pages in the diary sets those flags before
 * openDiary. The results are read back from the layout by node name, from the sounds played and
 * from the screens the host was told of.
 */
#include "ui/StoryLayer.h"
#include "ui/StoryPage.h"
#include "ui/StoryUnLockLayer.h"

#include "ScreenFixture.h"
#include "support/LogCapture.h"

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace {

// The default text lets a test that cares only about indices write {{0}, {1}}.
struct Story {
    int index;
    std::string text = "A short page.";
};

// Writes one filter element per story in list order and keeps duplicates, so the tests can check
// order and repeated indices. The text goes in as it is, so it must hold no characters that XML
// would read as markup. An empty list gives a file with no records.
std::string storyFile(std::initializer_list<Story> stories) {
    std::string xml = "<stories>";
    for (const Story& s : stories) {
        xml += "<filter><index>" + std::to_string(s.index) + "</index><explanation>" + s.text +
               "</explanation><iconFileName>image/ui/story/story_01.png</iconFileName></filter>";
    }
    return xml + "</stories>";
}

class StoryScreensTest : public uitest::ScreenTest {
protected:
    // The file has to be written before create(), as the layer is built from it. The calls
    // recorded during the first 0.2 seconds are cleared, so a test that counts sounds sees just
    // those of its own steps.
    StoryLayer& openDiary(std::initializer_list<Story> stories) {
        writeData("setting/en/story_param.xml", storyFile(stories));
        diary = StoryLayer::create();
        // An ASSERT macro returns void and so cannot stand in a function that returns a reference;
        // hence EXPECT here.
        EXPECT_TRUE(diary);
        scene->addChild(diary);
        run(0.2);
        audio->clearCalls();
        return *diary;
    }
    // The helpers below use the result without a null check, so the names they pass must exist in
    // the layout.
    engine::Node* node(const char* name) const { return diary->getLayoutRoot()->getChildByName(name); }
    engine::PageView* pages() const { return dynamic_cast<engine::PageView*>(node("pageview")); }
    // Joins the two text fields as they are shown, so page one of three reads "1/3".
    std::string counter() const {
        return dynamic_cast<engine::Text*>(node("text_page_current"))->getString() + "/" +
               dynamic_cast<engine::Text*>(node("text_page_max"))->getString();
    }
    bool arrowShown(const char* side) const {
        return node((std::string("button_arrow_") + side).c_str())->isVisible();
    }
    float pageWidth() const { return pages()->getContentSize().width; }

    // Holds a reference of its own, so the layer can still be asked for its parent after it has
    // left the scene.
    engine::RefPtr<StoryLayer> diary;
};

TEST_F(StoryScreensTest, WithNoOpenStoryTheDiaryReadsOneOfNone) {
    // Both records are in the file, but neither story is open. The counter still starts at page 1,
    // which is why it reads "1/0" and not "0/0".
    openDiary({{0}, {1}});
    EXPECT_EQ(diary->getPageCount(), 0u);
    EXPECT_EQ(counter(), "1/0");
    EXPECT_FALSE(arrowShown("left"));
    EXPECT_FALSE(arrowShown("right"));
}

TEST_F(StoryScreensTest, OneOpenPagePerRecordInFileOrder) {
    data().storyData[3].isOpen = true;
    data().storyData[5].isOpen = true;
    // Of the four records, the one with index 2 is closed and drops out. Both records of index 3
    // get a page, so 5, 3 and 3 make three pages in the order of the file, not of the index.
    openDiary({{5, "five"}, {2, "closed"}, {3, "three"}, {3, "three again"}});
    ASSERT_EQ(diary->getPageCount(), 3u);
    // Works for short texts, which lie on the page itself under the name "text"; a text taller
    // than its box sits inside a scrolling list instead.
    const auto textOf = [this](std::size_t page) {
        return dynamic_cast<engine::Text*>(pages()->getPages()[page]->getChildByName("text"))->getString();
    };
    EXPECT_EQ(textOf(0), "five");
    EXPECT_EQ(textOf(1), "three");
    EXPECT_EQ(textOf(2), "three again");
    EXPECT_EQ(counter(), "1/3");
    EXPECT_FALSE(arrowShown("left"));
    EXPECT_TRUE(arrowShown("right"));
    EXPECT_EQ(pages()->getPages()[0]->getContentSize().width, pageWidth()) << "pages are the view's size";
}

// Indices that name no story are left out (and never looked up).
TEST_F(StoryScreensTest, RecordsOutsideTheFifteenStoriesShowNothing) {
    data().storyData[0].isOpen = true;
    // Has to exist before the diary opens, since the messages it looks for are logged while the
    // records are read.
    testsupport::LogCapture log;
    // Valid indices run from 0 to 14, so 15 is the first one past the end. Of the four records
    // just the one with index 0 gives a page.
    openDiary({{-1}, {15}, {4000}, {0}});
    EXPECT_EQ(diary->getPageCount(), 1u);
    EXPECT_TRUE(log.contains("index 4000"));
    EXPECT_TRUE(log.contains("index -1"));
}

TEST_F(StoryScreensTest, ADragUnderAnEighthOfThePageDoesNotTurnIt) {
    data().storyData[0].isOpen = data().storyData[1].isOpen = true;
    openDiary({{0}, {1}});
    // An eighth is 0.125 of the width: 0.1 falls short of it and the page springs back, while the
    // 0.2 below is enough to turn it. The negative distance moves the finger left, towards the
    // next page.
    drag(pages(), -pageWidth() * 0.1f);
    EXPECT_EQ(pages()->getCurrentPageIndex(), 0u);
    EXPECT_EQ(counter(), "1/2");
    EXPECT_TRUE(effectsPlayed().empty());

    drag(pages(), -pageWidth() * 0.2f);
    EXPECT_EQ(pages()->getCurrentPageIndex(), 1u);
    EXPECT_EQ(counter(), "2/2");
    EXPECT_TRUE(arrowShown("left"));
    EXPECT_FALSE(arrowShown("right")) << "the last page";
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"page_turning.wav"});
}

TEST_F(StoryScreensTest, APageEventThatLeavesThePageUpdatesTheCounterSilently) {
    data().storyData[0].isOpen = data().storyData[1].isOpen = true;
    openDiary({{0}, {1}});
    // The placeholder proves that the counter is written again: without an update it would still
    // read "?/2" after the scroll to the page already shown.
    dynamic_cast<engine::Text*>(node("text_page_current"))->setString("?");
    pages()->scrollToPage(0);
    run(0.5);
    EXPECT_EQ(counter(), "1/2");
    EXPECT_TRUE(arrowShown("right"));
    EXPECT_TRUE(effectsPlayed().empty());
}

TEST_F(StoryScreensTest, ArrowsTurnAndHideAtTheEnds) {
    for (int i : {0, 1, 2}) data().storyData[i].isOpen = true;
    openDiary({{0}, {1}, {2}});
    tapOn(node("button_arrow_right"));
    run(0.5);
    EXPECT_EQ(counter(), "2/3");
    EXPECT_TRUE(arrowShown("left"));
    EXPECT_TRUE(arrowShown("right"));
    tapOn(node("button_arrow_right"));
    run(0.5);
    EXPECT_EQ(counter(), "3/3");
    EXPECT_FALSE(arrowShown("right"));
    tapOn(node("button_arrow_left"));
    tapOn(node("button_arrow_left"));
    run(0.5);
    EXPECT_EQ(counter(), "2/3") << "the two taps come in one frame; both ask for the page before the current one";
    tapOn(node("button_arrow_left"));
    run(0.5);
    EXPECT_EQ(counter(), "1/3");
    EXPECT_FALSE(arrowShown("left"));
    // Five taps make four turns (1 to 2, 2 to 3, 3 to 2, 2 to 1), because the pair of taps in one
    // frame turns one page. There is one sound for each turn, not for each tap.
    EXPECT_EQ(effectsPlayed().size(), 4u);
}

TEST_F(StoryScreensTest, TheDiaryReportsItsScreenAndClosesWithTheBackButton) {
    openDiary({});
    // Comparing the whole list also checks that the screen is reported just once.
    EXPECT_EQ(host.screens, std::vector<std::string>{"Story"});
    tapOn(node("button_back"));
    run(0.2);
    EXPECT_EQ(diary->getParent(), nullptr);
}

TEST_F(StoryScreensTest, TheAnnouncementShowsEveryRecordOfItsIndex) {
    writeData("setting/en/story_param.xml", storyFile({{3, "a"}, {4, "b"}, {3, "c"}}));
    struct Case {
        int index;
        int pages;
    };
    // Index 3 has two records and index 4 has one. Index 7 is a story without a record and 99 is
    // no story at all; both still give a layer, with no pages in it. This test marks no story as
    // open, so the announcement's count follows from the index alone.
    for (const Case& c : {Case{3, 2}, Case{4, 1}, Case{7, 0}, Case{99, 0}}) {
        auto announcement = StoryUnLockLayer::create(c.index);
        ASSERT_TRUE(announcement) << c.index;
        EXPECT_EQ(announcement->getPageCount(), c.pages) << c.index;
        EXPECT_EQ(announcement->getLayoutRoot()->getChildByName("item_root_node")->getChildrenCount(),
                  static_cast<std::size_t>(c.pages));
    }
    auto announcement = StoryUnLockLayer::create(3);
    int closed = 0;
    // The callback refers to the local counter, and the count of exactly 1 shows that one tap
    // closes the announcement once.
    announcement->setCloseCallback([&closed] { ++closed; });
    scene->addChild(announcement);
    run(0.2);
    EXPECT_TRUE(host.screens.empty()) << "the announcement reports no screen";
    tapOn(announcement->getLayoutRoot()->getChildByName("button_back"));
    run(0.2);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(announcement->getParent(), nullptr);
}

TEST_F(StoryScreensTest, ATextTallerThanItsBoxScrollsInsideIt) {
    std::string longText;
    // Sixty lines are far more than the box holds, so this text has to scroll.
    for (int i = 0; i < 60; ++i) longText += "The cat sleeps in the sun.\n";
    for (const std::string& text : {std::string("Short."), longText}) {
        auto page = buildStoryPage({0, "", text, "", ""});
        ASSERT_TRUE(page);
        auto* scroll = dynamic_cast<engine::ListView*>(page->page->getChildByName(kStoryTextScrollName));
        if (text == longText) {
            ASSERT_NE(scroll, nullptr);
            auto* field = dynamic_cast<engine::Text*>(scroll->getItem(0));
            ASSERT_NE(field, nullptr);
            // The furthest offset is the part of the text that does not fit, so the last line ends
            // at the bottom of the box: a text 900 high in a box 300 high would scroll by 600.
            EXPECT_FLOAT_EQ(scroll->getMaxScrollOffset(),
                            field->getContentSize().height - scroll->getContentSize().height);
        } else {
            // A text that fits gets no list at all and is a direct child of the page.
            EXPECT_EQ(scroll, nullptr);
            EXPECT_NE(page->page->getChildByName("text"), nullptr);
        }
    }
}

// The story box once cut its last line through the middle and gave no sign
// that the story went on.
TEST_F(StoryScreensTest, ATallStoryShowsWholeLinesAndACueWhileMoreFollows) {
    std::string longText;
    for (int i = 0; i < 60; ++i) longText += "The cat sleeps in the sun.\n";
    for (const char* language : {"en", "ja", "zh"}) {
        useLanguage(language);
        auto page = buildStoryPage({0, "", longText, "", ""});
        ASSERT_TRUE(page) << language;
        scene->addChild(page->root);
        frame();
        auto* scroll = dynamic_cast<engine::ListView*>(page->page->getChildByName(kStoryTextScrollName));
        engine::Node* cue = page->page->getChildByName(kStoryMoreCueName);
        ASSERT_NE(scroll, nullptr) << language;
        ASSERT_NE(cue, nullptr) << language;
        const auto* field = dynamic_cast<engine::Text*>(scroll->getItem(0));
        // The line height is measured from the laid out text, anew for each language, so the
        // checks below rest on no fixed font size.
        const float line = field->getContentSize().height / static_cast<float>(field->getVirtualRenderer()->getLineCount());
        const float shownLines = scroll->getContentSize().height / line;
        EXPECT_FLOAT_EQ(shownLines, std::round(shownLines)) << language << ": the box holds whole lines";
        EXPECT_TRUE(cue->isVisible()) << language;

        // A drag let go between two lines comes to rest on a whole line.
        const engine::Vec2 from = scroll->convertToWorldSpace({100, 100});
        auto& touch = director().getTouchInput();
        touch.touchesBegan({{0, from}});
        // Six moves of 0.4 lines each add up to 2.4 lines, with a frame after each so that the
        // list follows the finger. The nearest whole line is 2, so the list must settle back by
        // 0.4 lines once the finger lifts.
        for (int step = 1; step <= 6; ++step) {
            touch.touchesMoved({{0, {from.x, from.y + line * 2.4f * static_cast<float>(step) / 6}}});
            frame();
        }
        touch.touchesEnded({{0, {from.x, from.y + line * 2.4f}}});
        run(0.5);
        EXPECT_NEAR(scroll->getScrollOffset(), 2 * line, 0.01) << language;
        EXPECT_TRUE(cue->isVisible()) << language;

        // At the end nothing more follows.
        scroll->setScrollOffset(scroll->getMaxScrollOffset());
        frame();
        EXPECT_FALSE(cue->isVisible()) << language;
        // Takes the page away so that the next language's touches meet its own page alone.
        page->root->removeFromParent();
    }
    // Unlike the scrolling list, the cue node exists on a short page too; it is just hidden.
    auto shortPage = buildStoryPage({0, "", "Short.", "", ""});
    ASSERT_TRUE(shortPage);
    EXPECT_FALSE(shortPage->page->getChildByName(kStoryMoreCueName)->isVisible()) << "nothing follows a short page";
}

} // namespace
