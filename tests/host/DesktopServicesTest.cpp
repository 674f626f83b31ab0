#include "host/DesktopServices.h"

#include "platform/ADGConnection.h"
#include "platform/HostActivity.h"
#include "platform/LocalNotification.h"
#include "platform/SNSLauncher.h"
#include "platform/StorePage.h"
#include "support/AdHandlers.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include "engine/base/Clock.h"
#include "engine/base/FileIO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

using host::DesktopServices;

class DesktopServicesTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Clock::useManual(1'000'000.0); }
    // The bridge, the ad handlers and the clock are shared by the whole process, so each is put
    // back for the next test. The services are a local of the test body and are already gone by
    // now.
    void TearDown() override {
        ADGConnection::finishADG();
        engine::HostBridge::instance().clear();
        testsupport::forgetAdHandlers();
        engine::Clock::useWall();
    }

    // The opener starts no process: it records the arguments and keeps the exit handler, so a test
    // decides when the browser ends and with what status. Both lambdas hold the fixture, which
    // outlives the services.
    std::unique_ptr<DesktopServices> make(bool interactive) {
        DesktopServices::Settings settings;
        settings.writableDir = dir.path().string() + "/";
        settings.interactive = interactive;
        settings.opener = [this](const std::vector<std::string>& argv, host::ProcessLauncher::ExitHandler onExit) {
            opened.push_back(argv);
            browserEnds.push_back(std::move(onExit));
        };
        settings.notifier = [this](const host::Reminder& r) { shown.push_back(r.message); };
        auto services = std::make_unique<DesktopServices>(std::move(settings));
        services->registerHostMethods();
        return services;
    }

    // A missing file reads as empty text, so a search in it fails the expectation instead of
    // throwing.
    std::string file(const char* name) const { return engine::readTextFile(dir.file(name)).value_or(""); }

    testsupport::TempDir dir;
    std::vector<std::vector<std::string>> opened;
    std::vector<host::ProcessLauncher::ExitHandler> browserEnds; // xdg-open's end, one per page
    std::vector<std::string> shown;
};

TEST_F(DesktopServicesTest, AnswersTheDeviceQuestions) {
    auto services = make(true);
    auto& bridge = engine::HostBridge::instance();
    const auto activity = getHostActivity();
    ASSERT_TRUE(activity);
    EXPECT_EQ(bridge.callOn(activity, "isPhone", "()Z"), engine::HostValue(true));
    EXPECT_EQ(engine::hostStringToUtf8(*bridge.callOn(activity, "getVersionName", "()Ljava/lang/String;")),
              host::projectVersion());
    // The local activity pointer is still held here, yet the lookup must already come back empty.
    services.reset();
    EXPECT_FALSE(getHostActivity()) << "the methods leave with the services";
}

TEST_F(DesktopServicesTest, AnalyticsBecomeOneJsonLineEach) {
    auto services = make(true);
    callHostActivity("sendScreen", "(Ljava/lang/String;)V", {std::string("Logo")});
    // The signature follows JNI: three strings and an int, in the order of the arguments.
    callHostActivity("sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                     {std::string("Resolution"), std::string("VisibleSize"), std::string(" 720x1280"), 1});
    // The label keeps its leading blank, and the value is written as a bare number.
    EXPECT_EQ(file("analytics.jsonl"),
              "{\"time\":1000000.000,\"type\":\"screen\",\"name\":\"Logo\"}\n"
              "{\"time\":1000000.000,\"type\":\"event\",\"category\":\"Resolution\",\"action\":\"VisibleSize\","
              "\"label\":\" 720x1280\",\"value\":1}\n");
}

TEST_F(DesktopServicesTest, RemindersFallDueOnTheClockWhileTheProcessLives) {
    auto services = make(true);
    LocalNotification::schedule(0, 259200, "Your cats miss you", 2);
    LocalNotification::schedule(1, 540, "The room is full", 1);
    // The nearer of the two counts: 540 seconds, not 259200.
    EXPECT_EQ(services->reminders().secondsUntilNextDue(), 540.0);

    // 600 seconds pass the 540 of reminder 1 and leave reminder 0 with 258600 to go. The update
    // gets 0.0, so the clock alone makes a reminder due.
    engine::Clock::advance(600);
    services->update(0.0);
    EXPECT_EQ(shown, std::vector<std::string>{"The room is full"});
    LocalNotification::cancelAll();
    // By now reminder 0 would be overdue, so only the cancelling keeps it from being shown.
    engine::Clock::advance(259200);
    services->update(0.0);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_FALSE(services->reminders().secondsUntilNextDue());

    const std::string log = file("host.log");
    // One reminder is cancelled, not two: the one already shown no longer counts.
    for (const char* line : {"reminder 0 scheduled in 259200 s: Your cats miss you", "reminder 1 shown",
                             "all 1 reminder(s) cancelled"}) {
        EXPECT_NE(log.find(line), std::string::npos) << line;
    }
}

TEST_F(DesktopServicesTest, AReminderTextCannotForgeALineOfTheHostLog) {
    auto services = make(true);
    LocalNotification::schedule(3, 60, "Nap time\n0.000 reminder 7 shown", 1);
    const std::string log = file("host.log");
    // The message's line break must appear as a backslash and an n, and the real line break comes
    // only at the end of the entry.
    EXPECT_NE(log.find("reminder 3 scheduled in 60 s: Nap time\\n0.000 reminder 7 shown\n"), std::string::npos) << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
}

TEST_F(DesktopServicesTest, SharingOpensTheWebPageWithoutAShell) {
    auto services = make(true);
    SNSLauncher::launchTwitter("1,000 hairballs; $(reboot)", "https://example.org", "/tmp/shot.png", nullptr);
    ASSERT_EQ(opened.size(), 1u);
    // The address is a single argument with the text percent-encoded: the comma becomes %2C, the
    // dollar sign %24. The picture's path is not part of it and goes to host.log.
    EXPECT_EQ(opened[0], (std::vector<std::string>{
                             "xdg-open", "https://twitter.com/intent/tweet?text=1%2C000%20hairballs%3B%20%24%28reboot"
                                         "%29&url=https%3A%2F%2Fexample.org"}));
    EXPECT_NE(file("host.log").find("/tmp/shot.png"), std::string::npos);
    SNSLauncher::onEnterForeground();
}

// What the game hears of a share, and what the player sees, for each way
// the browser's start can go.
TEST_F(DesktopServicesTest, AShareIsDoneOnceTheBrowserHasThePageOrTheWindowIsBackAndNoBrowserIsOneCard) {
    struct Case {
        const char* name;
        bool interactive;
        bool focusBackFirst;                  // the window is back before xdg-open ends
        std::optional<int> xdgOpenStatus;     // nothing: never ends
        std::vector<std::string> completions; // what the game's callback heard
        const char* notice;                   // the card shown afterwards ("" none)
        int warnings;                         // lines saying no browser could be opened
    };
    const std::vector<Case> cases = {
        {"the browser took the page", true, false, 0, {"shared"}, "", 0},
        {"xdg-open found no browser", true, false, 3, {"not shared"}, "desktopNoBrowserShare", 1},
        {"xdg-open is not installed", true, false, host::ProcessLauncher::kNotStarted, {"not shared"},
         "desktopNoBrowserShare", 1},
        {"back from a browser that is still open", true, true, std::nullopt, {"shared"}, "", 0},
        {"back first, the browser failed later", true, true, 4, {"shared"}, "", 1},
        {"still opening", true, false, std::nullopt, {}, "", 0},
        {"a click only brought the window to the front", true, false, 3, {"not shared"}, "desktopNoBrowserShare", 1},
        {"headless: the page goes to host.log", false, false, std::nullopt, {"shared"}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's lists live through all the rows, and browserEnds[0] below must be this
        // row's handler.
        opened.clear();
        browserEnds.clear();
        auto services = make(c.interactive);
        testsupport::LogCapture log;
        std::vector<std::string> completions;
        SNSLauncher::launchTwitter("text", "https://example.org", "",
                                   [&completions](bool shared) { completions.push_back(shared ? "shared" : "not shared"); });
        if (!c.focusBackFirst) services->windowFocused(); // focus without a loss first counts for nothing
        if (c.focusBackFirst) {
            services->windowUnfocused(); // the browser came to the front
            services->windowFocused();
        }
        if (c.xdgOpenStatus) {
            ASSERT_EQ(browserEnds.size(), 1u);
            // When the window came back first, the game has already heard "shared". A late status
            // 4 then adds a warning, but neither a second answer nor a card.
            browserEnds[0](*c.xdgOpenStatus);
        }
        if (c.focusBackFirst) services->windowFocused(); // a second return changes nothing
        // Comparing the whole list also catches a callback that is called twice.
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(services->notice().shownKey(), c.notice);
        EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                                [](const std::string& line) { return line.find("no browser could be opened") != std::string::npos; }),
                  c.warnings);
        SNSLauncher::onEnterForeground(); // drops what is still pending
    }
}

TEST_F(DesktopServicesTest, AStorePageNoBrowserCouldOpenShowsItsCardForAWhile) {
    auto services = make(true);
    ASSERT_TRUE(openStorePage("https://example.org/app"));
    ASSERT_EQ(browserEnds.size(), 1u);
    browserEnds[0](3);
    EXPECT_EQ(services->notice().shownKey(), "desktopNoBrowserPage");
    // The card's time runs on the seconds given to update, as the clock stands still here. The
    // first step ends half a second before the limit, the second half a second after it.
    services->update(host::HostNotice::kShownSeconds - 0.5);
    EXPECT_EQ(services->notice().shownKey(), "desktopNoBrowserPage");
    services->update(1.0);
    EXPECT_EQ(services->notice().shownKey(), "");
}

TEST_F(DesktopServicesTest, StorePagesOpenAsWebPagesAndNothingElse) {
    auto services = make(true);
    EXPECT_TRUE(openStorePage("https://example.org/app?id=1;$(reboot)"));
    for (const char* refused : {"--help", "file:///etc/passwd", "/usr/bin/xterm", "https://", "https://a\nb", ""}) {
        openStorePage(refused);
    }
    // The whole list is compared, so a single entry shows that none of the refused addresses
    // reached the opener. The shell characters stay as they are within one argument.
    EXPECT_EQ(opened, (std::vector<std::vector<std::string>>{{"xdg-open", "https://example.org/app?id=1;$(reboot)"}}));
    EXPECT_NE(file("host.log").find("store page: https://example.org/app?id=1;$(reboot)"), std::string::npos);
    EXPECT_NE(file("host.log").find("\"--help\" is not a web address"), std::string::npos);
}

TEST_F(DesktopServicesTest, HeadlessRunsOpenNothingAndShowNothing) {
    auto services = make(false);
    SNSLauncher::launchFacebook("text", "url", "", nullptr);
    openStorePage("https://example.org/app");
    LocalNotification::schedule(0, 1, "x", 2);
    // Two seconds make the one-second reminder due. It is still logged as shown, though the
    // notifier is not called.
    engine::Clock::advance(2);
    services->update(0.0);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(shown.empty());
    EXPECT_NE(file("host.log").find("reminder 0 shown: x"), std::string::npos);
    SNSLauncher::onEnterForeground();
}

TEST_F(DesktopServicesTest, TheBannerPlaceholderSendsTheOpenUrlMessage) {
    auto services = make(true);
    std::vector<std::string> messages;
    ADGConnection::setup(true);
    ADGConnection::initADG("10001", "SP", 1, 0,
                           [&messages](const std::string& m, const std::string&) { messages.push_back(m); });
    const auto area = services->ads().bannerArea({720, 1280});
    ASSERT_TRUE(area);
    // 720 pixels over 360 units is 2 pixels a unit, so 320 units make 640. Centring leaves (720 -
    // 640) / 2 = 40 on the left, and 1280 - 100 = 1180 is the lower edge, with y counted upwards.
    EXPECT_FLOAT_EQ(area->size.width, 640); // 320 of 360 units
    EXPECT_FLOAT_EQ(area->size.height, 100);
    EXPECT_FLOAT_EQ(area->origin.x, 40);
    EXPECT_FLOAT_EQ(area->origin.y, 1180) << "at the top of the design area";

    services->ads().clickBanner();
    EXPECT_EQ(messages, std::vector<std::string>{"ADGOpenUrl"});

    ADGConnection::finishADG();
    EXPECT_FALSE(services->ads().bannerArea({720, 1280}));
    // With the banner finished, a click sends nothing, and the count stays at one.
    services->ads().clickBanner();
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(DesktopServicesTest, TheInterstitialPlaceholderClosesByItselfInHeadlessRuns) {
    auto services = make(false);
    std::vector<std::string> messages;
    ADGConnection::initADGInterstitial("10003", 0, 4, 4,
                                       [&messages](const std::string& m, const std::string&) { messages.push_back(m); });
    EXPECT_TRUE(services->ads().isInterstitialShowing());
    services->update(0.5);
    EXPECT_TRUE(messages.empty());
    // The two halves add up to one second, and only then does the close message come.
    services->update(0.5);
    EXPECT_EQ(messages, std::vector<std::string>{"ADGInterstitialClose"});
    EXPECT_FALSE(services->ads().isInterstitialShowing());
    // TearDown calls finishADG only, so the interstitial is finished here.
    ADGConnection::finishADGInterstitial();
}

} // namespace
