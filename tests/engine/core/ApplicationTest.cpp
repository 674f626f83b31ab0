#include "engine/core/Application.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class QuietApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

// The game's application object lives as long as the process; a second one
// made for a while (a test's own) must not leave the process without one.
TEST(ApplicationTest, TheNewestLivingApplicationAnswersAndTheOneBeforeItAnswersAgainWhenItGoes) {
    ASSERT_EQ(engine::Application::instance(), nullptr);
    QuietApplication first;
    EXPECT_EQ(engine::Application::instance(), &first);
    {
        testsupport::LogCapture log;
        QuietApplication second;
        EXPECT_EQ(engine::Application::instance(), &second);
        EXPECT_EQ(log.lines.size(), 1u) << "a second application is worth a warning";
    }
    EXPECT_EQ(engine::Application::instance(), &first);
}

TEST(ApplicationTest, WhenTheOlderOneGoesFirstTheNewerOneStillAnswers) {
    testsupport::LogCapture log;
    std::optional<QuietApplication> older(std::in_place);
    QuietApplication newer;
    older.reset();
    EXPECT_EQ(engine::Application::instance(), &newer);
}

TEST(ApplicationTest, NoApplicationIsLeftWhenTheLastOneGoes) {
    { QuietApplication only; }
    EXPECT_EQ(engine::Application::instance(), nullptr);
}

} // namespace
