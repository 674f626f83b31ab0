// The automatic player on the real game: ten game days from a new game (a
// few in the sanitizer build) reach their milestones in the order the game
// unlocks them, every purchase lowers the balance by the price its entry
// showed, and nothing logs an error on the way.

#include "AutoPlayOptions.h"
#include "AutoPlayRun.h"

#include "support/DataDir.h"
#include "support/LaunchedGame.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#ifndef VELUNE_AUTOPLAY_TEST_DAYS
#define VELUNE_AUTOPLAY_TEST_DAYS 10
#endif

namespace {

// The milestones of one series ("goods", "story", ...) in the report's order.
std::vector<autoplay::Milestone> series(const std::vector<autoplay::Milestone>& all, const std::string& prefix) {
    std::vector<autoplay::Milestone> found;
    for (const autoplay::Milestone& milestone : all) {
        if (milestone.what.rfind(prefix, 0) == 0) found.push_back(milestone);
    }
    return found;
}

class AutoPlayTest : public ::testing::Test {
protected:
    testsupport::TempDir dir_;  // outlives the game, which saves into it to the end
    testsupport::HostedGameSlate slate_;
};

TEST_F(AutoPlayTest, DaysFromANewGameReachTheMilestonesInOrderAndEveryPurchasePaysItsShownPrice) {
    testsupport::LogCapture log;
    autoplay::AutoPlayOptions options;
    options.days = VELUNE_AUTOPLAY_TEST_DAYS;
    options.checkInsPerDay = 2;
    options.playSeconds = 60;
    options.seed = 7;
    options.outDir = dir_.file("report");
    options.dataDir = testsupport::dataDir();
    options.screenshots = false;
    std::ostringstream err;

    const autoplay::AutoPlayOutcome outcome = autoplay::runAutoPlay(options, dir_.path().string(), err);

    ASSERT_EQ(outcome.exitCode, 0) << err.str();
    EXPECT_EQ(outcome.report.rows().size(), static_cast<std::size_t>(options.days * options.checkInsPerDay));
    const auto& milestones = outcome.report.milestones();
    for (const char* prefix : {"first cat", "goods", "story", "balance"}) {
        double last = 0.0;
        bool missedOne = false;
        for (const autoplay::Milestone& milestone : series(milestones, prefix)) {
            if (!milestone.isReached()) {
                missedOne = true;
                continue;
            }
            EXPECT_FALSE(missedOne) << milestone.what << " came though one before it did not";
            EXPECT_GE(milestone.day, last) << milestone.what << " came before the one before it";
            last = milestone.day;
        }
    }
    EXPECT_TRUE(series(milestones, "goods 1")[0].isReached()) << "the first goods is cheap";

    ASSERT_FALSE(outcome.report.purchases().empty());
    for (const autoplay::Purchase& purchase : outcome.report.purchases()) {
        EXPECT_TRUE(purchase.loweredByShownPrice())
            << purchase.shop << " \"" << purchase.name << "\" at " << purchase.shownPrice << ": "
            << purchase.balanceBefore << " -> " << purchase.balanceAfter << " (" << purchase.gatheredMeanwhile
            << " gathered)";
    }
    const auto errors = log.linesAt(engine::LogLevel::Error);
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (const char* file : {"progress.csv", "milestones.md", "progress.svg", "settings.store"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(dir_.path() / "report" / file)) << file;
    }
}

} // namespace
