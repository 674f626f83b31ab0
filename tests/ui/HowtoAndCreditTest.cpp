/*
 * Exercises the how-to pages and the credits screen through their real layers, driven by simulated
 * presses, drags and frames. A test first puts its data in place, or leaves the shipped files to
 * be read, and only then calls its fixture's open(), which creates the layer, adds it to the scene
 * and runs 0.2 seconds. After that it acts and compares counters, arrows, scroll offsets and
 * played sounds. Both fixtures keep a counted reference to their layer, so it can still be
 * inspected after it leaves the scene.
 */
#include "ScreenFixture.h"

#include "ui/CreditLayer.h"
#include "ui/HowtoLayer.h"

#include "support/LogCapture.h"

#include "engine/base/Language.h"
#include "engine/render/Label.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ImageView.h"

#include <string>
#include <vector>

namespace uitest {
namespace {

// The records go in as raw markup, so a caller must escape text itself, as the &amp;amp; in the
// message test does.
std::string howtoFile(const std::string& records) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pages>\n" + records + "</pages>\n";
}
// With no fields the record holds just a name, which is enough for the tests that only count and
// turn pages.
std::string page(const std::string& name, const std::string& fields = "") {
    return "  <filter><name>" + name + "</name>" + fields + "</filter>\n";
}

class HowtoTest : public ScreenTest {
protected:
    // The assertion ends only this helper, not the test that called it; callers therefore wrap it
    // in ASSERT_NO_FATAL_FAILURE so that they don't go on with a null layer.
    void open() {
        layer = HowtoLayer::create();
        ASSERT_TRUE(layer);
        scene->addChild(layer);
        run(0.2);
    }
    // An index past the last page throws from at(), while a name that isn't found, or isn't a
    // text, gives null. Callers use the result unchecked, so both must exist.
    engine::Text* pageText(std::size_t index, const char* name) const {
        return dynamic_cast<engine::Text*>(layer->getPageView()->getPages().at(index)->find(std::string("//") + name));
    }
    std::string counter() const { return layer->getCurrentPageText()->getString(); }
    std::string pageCount() const {
        return dynamic_cast<engine::Text*>(layer->find("//text_page_max"))->getString();
    }
    // The half second lets the page turn finish before the caller reads the counter, the arrows or
    // the sound count.
    void turnWith(engine::Button* arrow) {
        ASSERT_TRUE(press(arrow));
        run(0.5);
    }

    engine::RefPtr<HowtoLayer> layer;
};

TEST_F(HowtoTest, OneRecordIsOnePageOfOneWithoutArrows) {
    writeData("setting/en/howto_param.xml", howtoFile(page("only", "<msg1>Tap the cat.</msg1>")));
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(layer->getPageView()->getPages().size(), 1u);
    EXPECT_EQ(counter(), "1");
    EXPECT_EQ(pageCount(), "1");
    EXPECT_FALSE(layer->getLeftArrow()->isVisible());
    EXPECT_FALSE(layer->getRightArrow()->isVisible());
    // 0.125 is an eighth of the page's width, the distance the drag test below relies on.
    EXPECT_FLOAT_EQ(layer->getPageView()->getCustomScrollThreshold(), 0.125f);
}

TEST_F(HowtoTest, PagesShowTheirTextsAsWrittenAndAMissingMessageStaysEmpty) {
    // The double space, the line break and the indent must all survive into the label, while the
    // escaped ampersand comes out as a plain one. The second record leaves out msg2 and the
    // picture to cover both absences.
    writeData("setting/en/howto_param.xml",
              howtoFile(page("first", "<msg1>Tap  the cat,\n  then sweep &amp; gather.</msg1><msg2>Second</msg2>"
                                      "<iconFileName1>image/ui/howto/sweep_1.png</iconFileName1>") +
                        page("second", "<msg1>Only one message</msg1>")));
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_EQ(layer->getPageView()->getPages().size(), 2u);
    EXPECT_EQ(pageText(0, "text_1")->getString(), "Tap  the cat,\n  then sweep & gather.");
    EXPECT_EQ(pageText(0, "text_2")->getString(), "Second");
    EXPECT_EQ(pageText(1, "text_2")->getString(), "");
    EXPECT_EQ(layer->getPageView()->getPages()[0]->getContentSize(), layer->getPageView()->getContentSize());
    const auto* picture = dynamic_cast<const engine::ImageView*>(layer->getPageView()->getPages()[0]->find("//sprite_1"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getRenderFile(), "image/ui/howto/sweep_1.png");
    EXPECT_FALSE(layer->getPageView()->getPages()[1]->find("//sprite_1")->isVisible()) << "a page without a picture";
}

TEST_F(HowtoTest, ArrowsTurnPagesAndTurningBackFromTheLastPlaysTheSoundOnce) {
    writeData("setting/en/howto_param.xml", howtoFile(page("a") + page("b") + page("c")));
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(pageCount(), "3");
    EXPECT_TRUE(layer->getRightArrow()->isVisible());
    // The refused press must neither move the page nor play a sound: the two turns after it have
    // to end on page 3 with exactly 2 sounds.
    EXPECT_FALSE(press(layer->getLeftArrow())) << "hidden on the first page";
    turnWith(layer->getRightArrow());
    turnWith(layer->getRightArrow());
    EXPECT_EQ(counter(), "3");
    EXPECT_FALSE(layer->getRightArrow()->isVisible());
    EXPECT_TRUE(layer->getLeftArrow()->isVisible());
    // Taken before turning back, so the check at the end isolates that one turn: 2 before it, 3
    // after.
    const int turnsBefore = effectsPlayed("sound/se/page_turning.wav");
    EXPECT_EQ(turnsBefore, 2);

    turnWith(layer->getLeftArrow());
    EXPECT_EQ(counter(), "2");
    EXPECT_TRUE(layer->getRightArrow()->isVisible()) << "back from the last page";
    EXPECT_TRUE(layer->getLeftArrow()->isVisible());
    EXPECT_EQ(effectsPlayed("sound/se/page_turning.wav"), turnsBefore + 1);
}

TEST_F(HowtoTest, ADragOfAnEighthOfAPageTurnsIt) {
    writeData("setting/en/howto_param.xml", howtoFile(page("a") + page("b")));
    ASSERT_NO_FATAL_FAILURE(open());
    engine::PageView* pages = layer->getPageView();
    const engine::Vec2 start = pages->convertToWorldSpace({400, 400});
    // The drag goes 10 units past the threshold, so it doesn't depend on rounding at the exact
    // edge. For a page 640 wide that is 80 + 10 = 90 units to the left.
    const float eighth = pages->getContentSize().width * 0.125f;
    auto& touches = director().getTouchInput();
    touches.touchesBegan({{0, start}});
    // Ten equal moves with a frame before each make it a gradual drag. The tenth already lies at
    // the full distance, so the finger lifts where it last was.
    for (int step = 1; step <= 10; ++step) {
        frame();
        touches.touchesMoved({{0, start - engine::Vec2((eighth + 10) * static_cast<float>(step) / 10, 0)}});
    }
    touches.touchesEnded({{0, start - engine::Vec2(eighth + 10, 0)}});
    run(0.5);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1u);
    EXPECT_EQ(counter(), "2");
    EXPECT_EQ(effectsPlayed("sound/se/page_turning.wav"), 1);
}

TEST_F(HowtoTest, TheShippedPagesTeachTheGameInEveryLanguage) {
    for (const char* language : {"ja", "en", "zh"}) {  // device language codes
        // Has to come before open(), since the layer picks its page file by language when it is
        // built.
        engine::setLanguageOverride(language);
        ASSERT_NO_FATAL_FAILURE(open());
        const std::size_t count = layer->getPageView()->getPages().size();
        EXPECT_GE(count, 9u) << language;
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_FALSE(pageText(i, "text_1")->getString().empty()) << language << " page " << i;
            EXPECT_FALSE(pageText(i, "text_2")->getString().empty()) << language << " page " << i;
        }
        // Takes this language's layer out of the scene before the next round adds another, so
        // there is never more than one how-to in it.
        layer->removeFromParent();
    }
}

TEST_F(HowtoTest, BackClosesItWithTheTapSound) {
    ASSERT_NO_FATAL_FAILURE(open());
    bool closed = false;
    layer->setCloseCallback([&closed] { closed = true; });
    ASSERT_TRUE(press(dynamic_cast<engine::Widget*>(layer->find("//button_back"))));
    run(0.2);
    EXPECT_TRUE(closed);
    // Readable only because the fixture's reference keeps the layer alive once the scene has let
    // go of it.
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(effectsPlayed("sound/se/tap.wav"), 1);
}

// [SECTION] Credits

class CreditTest : public ScreenTest {
protected:
    void open() {
        layer = CreditLayer::create();
        ASSERT_TRUE(layer);
        scene->addChild(layer);
        run(0.2);
    }
    engine::RefPtr<CreditLayer> layer;
};

TEST_F(CreditTest, ALongLicenceTextScrollsToItsLastLine) {
    std::string text;
    for (int line = 1; line <= 120; ++line) text += "Line " + std::to_string(line) + " of a licence notice, long enough to wrap at the list's width: permission is "
                                                          "hereby granted, free of charge, to any person obtaining a copy.\n";
    text += "The last line.";
    writeData("text/licence.txt", text);
    ASSERT_NO_FATAL_FAILURE(open());
    engine::ListView* list = layer->getListView();
    engine::Text* licence = layer->getText();
    EXPECT_EQ(licence->getString(), text);
    EXPECT_FLOAT_EQ(licence->getTextAreaSize().width, licence->getAutoRenderSize().width);
    EXPECT_LE(licence->getContentSize().width, list->getContentSize().width);
    // The bound is 3872: two rows for each of the 121 lines, at 16 a row. Text that didn't wrap
    // would have about half as many rows.
    EXPECT_GT(licence->getContentSize().height, 2 * 121 * 16.0f) << "every line wrapped";
    EXPECT_FLOAT_EQ(list->getInnerContainerSize().height, licence->getContentSize().height);

    list->jumpToBottom();
    frame();
    // The furthest offset is the text's height less the list's: a text 5000 high in a list 800
    // high stops at 4200.
    EXPECT_FLOAT_EQ(list->getScrollOffset(), licence->getContentSize().height - list->getContentSize().height);
    const engine::Vec2 textBottom = licence->convertToWorldSpace({0, 0});
    const engine::Vec2 listBottom = list->convertToWorldSpace({0, 0});
    EXPECT_NEAR(textBottom.y, listBottom.y, 0.5f) << "the last line sits at the bottom of the list";
}

TEST_F(CreditTest, AMissingLicenceFileLeavesTheListEmpty) {
    // A data folder with the credits' layout and pictures but no licence.
    testsupport::TempDir data;
    for (const char* name : {"cs/en/credit_layer.csb", "image/ui/howto/panel.png", "image/ui/howto/button_back.png",
                             "font/mplus/mplus-1m-regular.ttf"}) {
        const std::filesystem::path to = data.path() / name;
        // copy_file doesn't create missing folders, so each file's parent has to exist first.
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(std::filesystem::path(testsupport::dataDir()) / name, to);
    }
    // With the temporary folder as the sole search path, the shipped licence can't be found in
    // place of the missing one.
    engine::FileUtils::instance().setSearchPaths({data.path().string() + "/"});
    // Must exist before open(), because the missing file is reported while the layer is being
    // built.
    testsupport::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(layer->getText()->getString(), "");
    EXPECT_FLOAT_EQ(layer->getListView()->getMaxScrollOffset(), 0.0f);
    EXPECT_TRUE(log.contains("text/licence.txt"));
}

TEST_F(CreditTest, TheShippedNoticesNameEveryLibraryTheGameUses) {
    const std::string text = *engine::FileUtils::instance().getStringFromFile("text/licence.txt");
    // The newline after the first name makes it match a line ending in SDL2; without it,
    // SDL2_image alone would satisfy the search.
    for (const char* name : {"SDL2\n", "SDL2_image", "SDL2_ttf", "SDL2_mixer", "FlatBuffers", "TinyXML-2", "FreeType",
                             "libpng", "zlib", "M+ FONTS", "Noto Sans CJK"}) {
        EXPECT_NE(text.find(name), std::string::npos) << name;
    }
}

// [SECTION] The shipped screens, as a player goes through them

TEST_F(HowtoTest, EveryShippedPageCanBeTurnedTo) {
    ASSERT_NO_FATAL_FAILURE(open());
    const std::size_t count = layer->getPageView()->getPages().size();
    // Starts at 1 because the first page is already showing: 9 pages take 8 turns and play 8
    // sounds.
    for (std::size_t turned = 1; turned < count; ++turned) turnWith(layer->getRightArrow());
    EXPECT_EQ(counter(), std::to_string(count));
    EXPECT_FALSE(layer->getRightArrow()->isVisible());
    EXPECT_EQ(effectsPlayed("sound/se/page_turning.wav"), static_cast<int>(count) - 1);
}

// The notices are far taller than what the list shows: drawing the screen
// renders only the strips of the text inside the list.
TEST_F(CreditTest, TheShippedNoticesAreRenderedOnlyWhereTheListShowsThem) {
    ASSERT_NO_FATAL_FAILURE(open());
    engine::ListView* list = layer->getListView();
    const engine::Label* text = layer->getText()->getVirtualRenderer();
    auto renderer = engine::Renderer::createHeadless(720, 1280);
    ASSERT_NE(renderer, nullptr);
    const auto draw = [&] {
        renderer->beginFrame();
        engine::SceneDrawer::drawTree(*scene, *renderer);
        renderer->endFrame();
    };
    // Guards the checks below: with only a few strips, drawing them all could pass for drawing
    // just the visible ones.
    EXPECT_GT(text->getStripCount(), 20u);
    draw();
    EXPECT_EQ(text->getRenderedStrips(), std::vector<std::size_t>{0}) << "the top";
    list->jumpToBottom();
    frame();
    draw();
    EXPECT_EQ(text->getRenderedStrips().back(), text->getStripCount() - 1) << "the end";
    // Two are allowed because the list's top edge may fall inside one strip while its bottom shows
    // the last.
    EXPECT_LE(text->getRenderedStrips().size(), 2u) << "the end, and none of the top";
}

TEST_F(CreditTest, TheShippedNoticesScrollToTheirEnd) {
    ASSERT_NO_FATAL_FAILURE(open());
    engine::ListView* list = layer->getListView();
    // Makes sure the shipped text is long enough for the jump to mean something: over ten list
    // heights lie beyond the first view.
    EXPECT_GT(list->getMaxScrollOffset(), 10 * list->getContentSize().height);
    list->jumpToBottom();
    frame();
    const engine::Vec2 textBottom = layer->getText()->convertToWorldSpace({0, 0});
    EXPECT_NEAR(textBottom.y, list->convertToWorldSpace({0, 0}).y, 0.5f);
}

} // namespace
} // namespace uitest
