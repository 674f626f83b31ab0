// The event dialogs on their own: the tutorial page and its parameter file,
// the goods-finished notice, and the share text made from a hostile
// dictionary entry. (The review prompt's tests are beside it, in tests/util.)

#include "MainUITestSupport.h"

#include "ui/NewGoodsMakeFinishLayer.h"
#include "ui/SimpleTutorialLayer.h"

#include "engine/base/Language.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"

namespace {

// Shows one dialog at a time directly on the scene, mostly without starting the main UI, and reads
// its picture and text back from the node tree.
class EventDialogsTest : public uitest::MainUITest {
protected:
    template <class Dialog>
    Dialog* show(engine::RefPtr<Dialog> dialog) {
        // EXPECT is used because ASSERT needs a function that returns void. A dialog that could
        // not be made is reported here and returned as null.
        EXPECT_TRUE(dialog);
        if (!dialog) return nullptr;
        scene->addChild(dialog);
        // The caller gets a plain pointer, which stays good while the scene holds the dialog. A
        // test that looks at a dialog after it has closed must keep its own reference.
        return dialog.get();
    }
    static std::string picture(engine::Node* dialog) {
        // The dialog must not be null and must contain a sprite named "image", since the result of
        // the cast is used at once. message() asks the same of its text node.
        return dynamic_cast<engine::Sprite*>(dialog->find("//image"))->getResourceName();
    }
    static std::string message(engine::Node* dialog) {
        return dynamic_cast<engine::Text*>(dialog->find("//text"))->getString();
    }
};

TEST_F(EventDialogsTest, ATutorialPageShowsItsRecordAndTheLastOfTwoWins) {
    // The path is set before the first dialog is made so that both pages read the test's parameter
    // file. That file has two records for page 2 and none for page 1.
    useSearchPaths({"tutorial-twice"});
    auto* second = show(SimpleTutorialLayer::create(2));
    EXPECT_EQ(picture(second), "image/ui/tutorial/tutorial_03.png");
    EXPECT_EQ(message(second), "page two as shipped");
    auto* withoutRecord = show(SimpleTutorialLayer::create(1));
    EXPECT_EQ(picture(withoutRecord), "image/ui/tutorial/tutorial_01.png") << "the layout's own picture";
    EXPECT_NE(message(withoutRecord), "") << "the layout's own text";
}

TEST_F(EventDialogsTest, EveryShippedPageHasAPictureAndAText) {
    for (const char* language : {"ja", "en", "zh-Hans"}) {
        // Set before create(), so that the page is built in this language.
        engine::setLanguageOverride(language);
        for (int page = 0; page < 5; ++page) {
            SCOPED_TRACE(std::string(language) + " page " + std::to_string(page));
            auto* dialog = show(SimpleTutorialLayer::create(page));
            ASSERT_TRUE(dialog);
            // Pages count from 0 and pictures from 1: page 0 shows tutorial_01.png and page 4
            // shows tutorial_05.png.
            EXPECT_EQ(picture(dialog), "image/ui/tutorial/tutorial_0" + std::to_string(page + 1) + ".png");
            EXPECT_FALSE(message(dialog).empty());
            dialog->removeFromParent();
        }
    }
}

TEST_F(EventDialogsTest, ADialogOpensAndClosesOverATenthOfASecondThenRunsItsCallback) {
    int closed = 0;
    auto* page = show(SimpleTutorialLayer::create(0));
    page->setCloseCallback([&] { ++closed; });
    // A single frame is enough to start the opening but not to end it, so both opacity and scale
    // must still lie below their final values.
    frame();
    EXPECT_LT(page->getBaseNode()->getOpacity(), 255);
    EXPECT_LT(page->getScale(), 1.0f);
    run(0.15);
    EXPECT_EQ(page->getBaseNode()->getOpacity(), 255);
    EXPECT_FLOAT_EQ(page->getScale(), 1.0f);
    // The page takes itself off the scene when it closes. This reference keeps it alive for the
    // getParent() check at the end.
    const engine::RefPtr<SimpleTutorialLayer> hold = engine::retained(page);
    ASSERT_TRUE(press("button_back"));
    ASSERT_TRUE(press("button_back"));  // a second press while it closes
    // Halfway through the tenth of a second the callback must not have run yet. The next 0.1
    // brings the total to 0.15, past the end, and the count of 1 shows that the second press did
    // not run it again.
    run(0.05);
    EXPECT_EQ(closed, 0);
    run(0.1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(page->getParent(), nullptr) << "it removed itself";
}

TEST_F(EventDialogsTest, TheGoodsNoticeKeepsItsOwnPictureWhenTheGoodsHasNone) {
    auto* notice = show(NewGoodsMakeFinishLayer::create(3));
    EXPECT_FALSE(picture(notice).empty());
    EXPECT_FALSE(isShown("button_back")) << "it fades in first";
    run(0.15);
    EXPECT_TRUE(isShown("button_back"));
}

// The notice once said only "Your new goods are ready" of whichever goods it was.
TEST_F(EventDialogsTest, TheGoodsNoticeNamesItsGoodsInEveryLanguage) {
    const std::pair<const char*, const char*> names[] = {{"en", "Ball of yarn"}, {"ja", "毛糸玉"}, {"zh", "毛线球"}};
    for (const auto& [language, name] : names) {
        engine::setLanguageOverride(language);
        auto* notice = show(NewGoodsMakeFinishLayer::create(4));
        ASSERT_NE(notice, nullptr) << language;
        EXPECT_EQ(dynamic_cast<engine::Text*>(notice->find("//text_goods_name"))->getString(), name) << language;
        // Goods index 4 has the picture numbered 5, as the icons count from 1.
        EXPECT_EQ(picture(notice), "image/ui/goods/icon/goods05.png") << language;
        notice->removeFromParent();
    }
}

TEST_F(EventDialogsTest, AHostileShareTextIsFilledAsATemplate) {
    useSearchPaths({"hostile-share"});
    startUI();
    data().currentHoldProduction = 1234567;
    const std::string text = ui->makeShareText();
    // rfind with position 0 matches only at the very start, so this is a "starts with" check. The
    // amount 1234567 appears as 1,234,567, while %n, %s, %d and %x stay in the result as plain
    // characters.
    EXPECT_EQ(text.rfind("%n1,234,567%s%s %d %x xxx", 0), 0u) << text;
    // The entry is longer than a line may be, so the text must be cut at exactly 127 bytes.
    EXPECT_EQ(text.size(), 127u);
}

} // namespace
