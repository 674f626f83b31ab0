// The event dialogs on their own: the tutorial page and its parameter file,
// the goods-finished notice, the review prompt's buttons, and the share text
// made from a hostile dictionary entry.

#include "MainUITestSupport.h"

#include "ui/NewGoodsMakeFinishLayer.h"
#include "ui/SimpleTutorialLayer.h"
#include "util/ReviewDialogLayer.h"

#include "engine/base/Language.h"
#include "engine/core/BackButton.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

class EventDialogsTest : public uitest::MainUITest {
protected:
    template <class Dialog>
    Dialog* show(engine::RefPtr<Dialog> dialog) {
        EXPECT_TRUE(dialog);
        if (!dialog) return nullptr;
        scene->addChild(dialog);
        return dialog.get();
    }
    static std::string picture(engine::Node* dialog) {
        return dynamic_cast<engine::Sprite*>(dialog->find("//image"))->getResourceName();
    }
    static std::string message(engine::Node* dialog) {
        return dynamic_cast<engine::Text*>(dialog->find("//text"))->getString();
    }
};

TEST_F(EventDialogsTest, ATutorialPageShowsItsRecordAndTheLastOfTwoWins) {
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
        engine::setLanguageOverride(language);
        for (int page = 0; page < 5; ++page) {
            SCOPED_TRACE(std::string(language) + " page " + std::to_string(page));
            auto* dialog = show(SimpleTutorialLayer::create(page));
            ASSERT_TRUE(dialog);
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
    frame();
    EXPECT_LT(page->getBaseNode()->getOpacity(), 255);
    EXPECT_LT(page->getScale(), 1.0f);
    run(0.15);
    EXPECT_EQ(page->getBaseNode()->getOpacity(), 255);
    EXPECT_FLOAT_EQ(page->getScale(), 1.0f);
    const engine::RefPtr<SimpleTutorialLayer> hold = engine::retained(page);
    ASSERT_TRUE(press("button_back"));
    ASSERT_TRUE(press("button_back"));  // a second press while it closes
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

class ReviewDialogTest : public EventDialogsTest {
protected:
    void SetUp() override {
        EventDialogsTest::SetUp();
        auto dialog = util::ReviewDialogLayer::create();
        ASSERT_TRUE(dialog->setup("cs/en/review_dialog_layer.csb"));
        // Installed in another order than the buttons': the tags decide.
        dialog->setResultFuncNo([this] { answers.push_back("no"); });
        dialog->setResultFuncYes([this] { answers.push_back("yes"); });
        dialog->setResultFuncAgain([this] { answers.push_back("again"); });
        show(dialog);
        review = dialog;
        run(0.15);
    }
    std::vector<std::string> answers;
    engine::RefPtr<util::ReviewDialogLayer> review;  // kept alive after it has gone
};

TEST_F(ReviewDialogTest, EachButtonRunsItsAnswerOnceAfterTheCloseAnimation) {
    const char* buttons[] = {"button_yes", "button_again", "button_no"};
    for (int tag = 0; tag < 3; ++tag) {
        EXPECT_EQ(review->getBaseNode()->getChildByName(buttons[tag])->getTag(), tag);
    }
    ASSERT_TRUE(press("button_again"));
    ASSERT_TRUE(press("button_yes"));  // too late: the answer is given
    run(0.05);
    EXPECT_TRUE(answers.empty());
    run(0.1);
    EXPECT_EQ(answers, std::vector<std::string>{"again"});
    EXPECT_EQ(review->getParent(), nullptr) << "once its answer has run, it removes itself";
}

TEST_F(ReviewDialogTest, EscapeAnswersLaterOnce) {
    EXPECT_TRUE(engine::BackButton::instance().press());
    EXPECT_TRUE(engine::BackButton::instance().press()) << "taken while it closes, not passed on";
    ASSERT_TRUE(press("button_no"));  // too late as well
    run(0.15);
    EXPECT_EQ(answers, std::vector<std::string>{"again"});
}

TEST_F(ReviewDialogTest, ATouchDraggedOffAButtonDoesNothing) {
    const auto yes = engine::findShownNode(scene.get(), {0, 0, 720, 1280}, "button_yes");
    ASSERT_TRUE(yes);
    director().getTouchInput().touchesBegan({{0, yes->centre()}});
    director().getTouchInput().touchesMoved({{0, {20, 20}}});
    director().getTouchInput().touchesEnded({{0, {20, 20}}});
    run(0.3);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(review->getBaseNode()->getOpacity(), 255);
}

TEST_F(EventDialogsTest, AHostileShareTextIsFilledAsATemplate) {
    useSearchPaths({"hostile-share"});
    startUI();
    data().currentHoldProduction = 1234567;
    const std::string text = ui->makeShareText();
    EXPECT_EQ(text.rfind("%n1,234,567%s%s %d %x xxx", 0), 0u) << text;
    EXPECT_EQ(text.size(), 127u);
}

} // namespace
