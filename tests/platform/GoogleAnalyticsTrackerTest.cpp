/*
 * Checks that the analytics facade stores the tracking id on the Android side and passes screens
 * and events on to the host activity with their values intact. FakeHostActivity records what
 * arrives.
 */
#include "platform/GoogleAnalyticsTracker.h"
#include "platform/GoogleAnalyticsTrackerAndroid.h"

#include "support/FakeHostActivity.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using testsupport::AnalyticsEvent;
using testsupport::FakeHostActivity;

TEST(GoogleAnalyticsTrackerTest, SetupKeepsTheTrackingId) {
    GoogleAnalyticsTracker::setup({"UA-00000-1"});
    EXPECT_EQ(GoogleAnalyticsTrackerAndroid::getTrackingId(), "UA-00000-1");
}

TEST(GoogleAnalyticsTrackerTest, ForwardsScreensAndEventsToTheActivity) {
    FakeHostActivity host;
    GoogleAnalyticsTracker::sendScreen("Home");
    GoogleAnalyticsTracker::sendEvent("GameCount", "UnlockCat", "3", 1);
    EXPECT_EQ(host.screens, std::vector<std::string>{"Home"});
    EXPECT_EQ(host.events, (std::vector<AnalyticsEvent>{{"GameCount", "UnlockCat", "3", 1}}));
}

// A host without the activity or without its analytics methods drops the
// report quietly: analytics never disturbs play.
TEST(GoogleAnalyticsTrackerTest, DropsReportsQuietlyWhenTheHostCannotTakeThem) {
    // No activity exists for the first report, and the inner scope then supplies one whose
    // analytics methods are missing. The capture spans both, so one empty log shows that neither
    // case writes a line.
    testsupport::LogCapture log;
    GoogleAnalyticsTracker::sendScreen("Home");
    {
        FakeHostActivity hostWithoutAnalytics(FakeHostActivity::Analytics::Missing);
        GoogleAnalyticsTracker::sendEvent("GameCount", "TapCount", "12", 1);
    }
    EXPECT_TRUE(log.lines.empty());
}

} // namespace
