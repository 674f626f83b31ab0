// The review prompt on its own, on the shipped English layout: which answer
// each button gives, that only the first answer counts, and Escape.

#include "util/ReviewDialogLayer.h"

#include "support/DataDir.h"
#include "support/LoadedContent.h"
#include "support/NewGame.h"
#include "support/Touches.h"

#include "engine/base/Clock.h"
#include "engine/base/Language.h"
#include "engine/core/BackButton.h"
#include "engine/core/Director.h"
#include "engine/ui/ShownNodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sets up the dialog with three callbacks that each add a word to answers, so a test can see which
// answer ran, how often and in what order.
class ReviewDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManual(testsupport::kNewGameTime);
        engine::Director::instance().reset();
        engine::Director::instance().setDesignResolutionSize(720, 1280);
        engine::setLanguageOverride("en");
        // The search path and the language have to be set before setup() loads the layout.
        testsupport::useSearchPaths({testsupport::dataDir() + "/"});
        scene = testsupport::runEmptyScene();
        review = util::ReviewDialogLayer::create();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use review
        // without checking it.
        ASSERT_TRUE(review->setup("cs/en/review_dialog_layer.csb"));
        // Installed in another order than the buttons': the tags decide.
        review->setResultFuncNo([this] { answers.push_back("no"); });
        review->setResultFuncYes([this] { answers.push_back("yes"); });
        review->setResultFuncAgain([this] { answers.push_back("again"); });
        scene->addChild(review);
        testsupport::run(0.15);
    }
    // Lets go of the nodes before the loaded content is forgotten, then puts the language and the
    // clock back, since both are global.
    void TearDown() override {
        review.reset();
        scene.reset();
        testsupport::forgetContentAndFolders();
        engine::setLanguageOverride("");
        engine::Clock::useWall();
    }

    std::optional<engine::ShownNode> shown(const std::string& name) const {
        return engine::findShownNode(scene.get(), {0, 0, 720, 1280}, name);
    }
    // Returns whether the button was there to be tapped, not whether the tap had an effect. That
    // is why a tap that comes too late still returns true.
    bool press(const std::string& name) const {
        const auto button = shown(name);
        if (button) testsupport::tapAt(button->centre());
        return button.has_value();
    }

    engine::RefPtr<engine::Scene> scene;
    engine::RefPtr<util::ReviewDialogLayer> review;  // kept alive after it has gone
    std::vector<std::string> answers;
};

TEST_F(ReviewDialogTest, EachButtonRunsItsAnswerOnceAfterTheCloseAnimation) {
    const char* buttons[] = {"button_yes", "button_again", "button_no"};
    // The tags are 0 for yes, 1 for again and 2 for no, while SetUp installs the callbacks as no,
    // yes, again.
    for (int tag = 0; tag < 3; ++tag) {
        EXPECT_EQ(review->getBaseNode()->getChildByName(buttons[tag])->getTag(), tag);
    }
    ASSERT_TRUE(press("button_again"));
    ASSERT_TRUE(press("button_yes"));  // too late: the answer is given
    // After 0.05 seconds the dialog is still closing and no answer has run; after 0.15 in total
    // the first one has.
    testsupport::run(0.05);
    EXPECT_TRUE(answers.empty());
    testsupport::run(0.1);
    EXPECT_EQ(answers, std::vector<std::string>{"again"});
    EXPECT_EQ(review->getParent(), nullptr) << "once its answer has run, it removes itself";
}

TEST_F(ReviewDialogTest, EscapeAnswersLaterOnce) {
    // Escape gives the same answer as button_again, and the later presses add nothing to it.
    EXPECT_TRUE(engine::BackButton::instance().press());
    EXPECT_TRUE(engine::BackButton::instance().press()) << "taken while it closes, not passed on";
    ASSERT_TRUE(press("button_no"));  // too late as well
    testsupport::run(0.15);
    EXPECT_EQ(answers, std::vector<std::string>{"again"});
}

TEST_F(ReviewDialogTest, ATouchDraggedOffAButtonDoesNothing) {
    const auto yes = shown("button_yes");
    ASSERT_TRUE(yes);
    // The second argument is a distance, so subtracting the centre makes the drag end at the point
    // (20, 20), away from the button.
    testsupport::dragFrom(yes->centre(), engine::Vec2{20, 20} - yes->centre(), 1);
    // Twice the 0.15 seconds in which an answer runs in the tests above, so a late one would be
    // seen.
    testsupport::run(0.3);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(review->getBaseNode()->getOpacity(), 255);
}

} // namespace
