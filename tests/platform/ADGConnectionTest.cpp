/*
 * Drives the ad facade against a fake Java host that records calls with their arguments, so the
 * tests compare names, order and values and need no ad network. A banner request goes from
 * ADGConnection to the static initADG method of the bridge class, which hands back a banner
 * object; later operations call methods on that object, while interstitials go through the
 * activity. Messages travel the other way, from receiveAdMessage to the handler given at creation.
 * Margins, the current banner, the handlers and the main-thread runner outlive a test, so the
 * fixture resets them around each one.
 */
#include "platform/ADGConnection.h"
#include "platform/ADGConnectionForAndroid.h"
#include "platform/ADGInterstitialForAndroid.h"
#include "platform/MainThreadHandoff.h"

#include "support/AdHandlers.h"
#include "support/FakeHost.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::HostArgs;
using engine::HostValue;
using testsupport::FakeHost;

constexpr const char* kBannerClass = "test/BannerBridge";
constexpr const char* kInitSignature =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IID)Ljava/lang/Object;";

class ADGConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The bridges keep state for the life of the process: start from no
        // banner and both margins 0.
        FakeHost reset;
        reset.provideActivity();
        reset.provideActivityMethod("getNavigationBarHeight", "()I", 0);
        // Each call stores the bar height in a different margin, so it takes both, with a height
        // of 0, to clear what an earlier test left.
        ADGConnection::setup(true);
        ADGConnection::setup(false);
        ADGConnection::finishADG();
        testsupport::forgetAdHandlers();
    }
    void TearDown() override {
        // Runs while the host member is still alive, since the fixture's members are destroyed
        // after TearDown.
        ADGConnection::finishADG();
        // A runner set by a test may capture that test's locals by reference, so it must not stay
        // behind for the next test.
        MainThreadHandoff::setRunner(nullptr);
    }

    // A full host: an activity with a navigation bar and the ad network's
    // bridge class whose banners record their calls.
    void provideHost(int navigationBarHeight) {
        // The height is what the activity answers when ADGConnection::setup asks; it shows up
        // later among the arguments of changeMarginADG.
        host.provideActivity();
        host.provideActivityMethod("getNavigationBarHeight", "()I", navigationBarHeight);
        host.provideActivityMethod("initADGInterstitial", "(Ljava/lang/String;III)V");
        host.provideActivityMethod("finishADGInterstitial", "()V");
        provideSdk();
    }

    // Registers initADG by hand because it has to build a new banner object per call, where
    // host.provide is given a fixed result.
    void provideSdk() {
        engine::HostBridge::instance().registerStaticMethod(
            kAdBridgeClassName, "initADG", kInitSignature,
            [this](const engine::HostObjectPtr&, const HostArgs& args) {
                // This registration records its own call, so that initADG appears in the same
                // ordered list as the methods given through host.provide.
                host.calls.push_back({"initADG", args});
                auto created = std::make_shared<engine::HostObject>(kBannerClass);
                lastBanner = created;
                return HostValue(engine::HostObjectPtr(created));
            });
        for (const char* name : {"startADG", "showADG", "hideADG", "pauseADG", "resumeADG"}) {
            host.provide(kBannerClass, name, "()V", {}, false);
        }
        host.provide(kBannerClass, "changeLocationADG", "(Ljava/lang/String;Ljava/lang/String;)V", {}, false);
        host.provide(kBannerClass, "changeMarginADG", "(IIII)V", {}, false);
    }

    // The returned handler holds a reference to the vector, which must therefore outlive the last
    // message delivered to it. The bar keeps the two texts apart: "ADGOpenUrl" with an empty
    // detail is stored as "ADGOpenUrl|".
    ADGConnection::Handler recordInto(std::vector<std::string>& into) {
        return [&into](const std::string& message, const std::string& detail) {
            into.push_back(message + "|" + detail);
        };
    }

    FakeHost host;
    // Weak on purpose: a strong pointer here would keep the banner alive and the tests could not
    // see the bridge release it.
    std::weak_ptr<engine::HostObject> lastBanner;
};

// Position 0 gives LEFT and TOP, and 1 gives CENTER and BOTTOM. The values 2, 5 and -1 all end at
// RIGHT and BOTTOM, so a position out of range still yields a usable text.
TEST_F(ADGConnectionTest, PositionTexts) {
    struct Case {
        int position;
        const char* x;
        const char* y;
    };
    for (const Case& c : {Case{0, "LEFT", "TOP"}, Case{1, "CENTER", "BOTTOM"}, Case{2, "RIGHT", "BOTTOM"},
                          Case{5, "RIGHT", "BOTTOM"}, Case{-1, "RIGHT", "BOTTOM"}}) {
        EXPECT_EQ(ADGConnection::getLocationX(c.position), c.x) << c.position;
        EXPECT_EQ(ADGConnection::getLocationY(c.position), c.y) << c.position;
    }
}

TEST_F(ADGConnectionTest, BannerCreationStartsItAndAppliesTheNavigationBarMargin) {
    provideHost(48);
    testsupport::LogCapture log;
    ADGConnection::setup(true);
    ADGConnection::initADG("12345", "SP", 1, 0, nullptr);

    // The height is read during setup, before a banner exists, and applied after startADG. That
    // puts initADG at index 1 and changeMarginADG at index 3.
    ASSERT_EQ(host.methodsCalled(),
              (std::vector<std::string>{"getNavigationBarHeight", "initADG", "startADG", "changeMarginADG"}));
    // Positions 1 and 0 have become CENTER and TOP. A plain banner sends width and height 0 and
    // scale 1.0.
    EXPECT_EQ(host.calls[1].args, (HostArgs{std::string("12345"), std::string("SP"), std::string("CENTER"),
                                            std::string("TOP"), 0, 0, 1.0}));
    EXPECT_EQ(host.calls[3].args, (HostArgs{0, 0, 0, 48}));
    EXPECT_TRUE(log.contains("ADGConnectionForAndroid::setup()"));
    EXPECT_TRUE(log.contains("AdGConnectionForAndroid::initADG()"));
}

// The flag picks the margin: true puts the height in the fourth argument, false in the third. The
// fourth is 0 here because SetUp cleared it.
TEST_F(ADGConnectionTest, AFalseSetUpFillsTheThirdMargin) {
    provideHost(30);
    ADGConnection::setup(false);
    ADGConnection::initADG("1", "TABLET", 0, 0, nullptr);
    EXPECT_EQ(host.calls.back().args, (HostArgs{0, 0, 30, 0}));
}

TEST_F(ADGConnectionTest, SetUpFallbacks) {
    // The activity lacks getNavigationBarHeight: the margin becomes 0.
    provideHost(48);
    // Stores 48 first, so that the 0 expected below can come only from the second setup call.
    ADGConnection::setup(true);
    {
        FakeHost noHeight;
        noHeight.provideActivity();
        ADGConnection::setup(true);
    }
    provideHost(48);
    ADGConnection::initADG("1", "SP", 0, 0, nullptr);
    EXPECT_EQ(host.calls.back().args, (HostArgs{0, 0, 0, 0}));

    // No activity at all: the margin stored before stays.
    ADGConnection::setup(true);
    {
        FakeHost noActivity;
        ADGConnection::setup(true);
    }
    provideHost(48);
    ADGConnection::initADG("1", "SP", 0, 0, nullptr);
    // Still 48: without an activity nothing is written, whereas an activity lacking the method
    // overwrites the margin with 0.
    EXPECT_EQ(host.calls.back().args, (HostArgs{0, 0, 0, 48}));
}

TEST_F(ADGConnectionTest, FreeBannersCarryTheirSizeAndScale) {
    provideHost(0);
    ADGConnection::initADGWithWH("7", 2, 1, 320, 50, nullptr);
    ADGConnection::initADGWithScale("8", 0, 0, 300, 250, 1.5, nullptr);
    const auto& calls = host.calls;
    // A creation makes three calls: initADG, startADG and changeMarginADG. Two creations make six,
    // so the second initADG is at index 3, and replacing the first banner adds no hideADG or
    // pauseADG.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].args, (HostArgs{std::string("7"), std::string("FREE"), std::string("RIGHT"),
                                       std::string("BOTTOM"), 320, 50, 1.0}));
    EXPECT_EQ(calls[3].args, (HostArgs{std::string("8"), std::string("FREE"), std::string("LEFT"),
                                       std::string("TOP"), 300, 250, 1.5}));
}

// Showing resumes the banner before it appears and hiding pauses it afterwards, so showADG and
// hideADG account for the first four calls. Pause and resume map to one call each. The default
// location is the one given at creation, here 1 and 0, hence CENTER and TOP at the end.
TEST_F(ADGConnectionTest, BannerOperationsCallTheBannerInOrder) {
    provideHost(0);
    ADGConnection::initADG("1", "SP", 1, 0, nullptr);
    host.calls.clear();

    ADGConnection::showADG();
    ADGConnection::hideADG();
    ADGConnection::pauseADG();
    ADGConnection::resumeADG();
    ADGConnection::changeLocationADG(2, 1);
    ADGConnection::moveDefaultLocationADG();

    EXPECT_EQ(host.methodsCalled(),
              (std::vector<std::string>{"resumeADG", "showADG", "hideADG", "pauseADG", "pauseADG", "resumeADG",
                                        "changeLocationADG", "changeLocationADG"}));
    EXPECT_EQ(host.calls[6].args, (HostArgs{std::string("RIGHT"), std::string("BOTTOM")}));
    EXPECT_EQ(host.calls[7].args, (HostArgs{std::string("CENTER"), std::string("TOP")}));
}

TEST_F(ADGConnectionTest, FinishingTwiceReleasesTheBannerOnce) {
    provideHost(0);
    ADGConnection::initADG("1", "SP", 0, 0, nullptr);
    host.calls.clear();

    ADGConnection::finishADG();
    // The weak pointer expires only when the last owner lets go, so this shows that the bridge has
    // dropped its reference.
    EXPECT_TRUE(lastBanner.expired()) << "the banner object is released";
    ADGConnection::finishADG();
    ADGConnection::showADG();
    ADGConnection::changeLocationADG(0, 0);
    // The single hideADG and pauseADG come from the first finish. The second finish, the show and
    // the location change find no banner and make no call.
    EXPECT_EQ(host.methodsCalled(), (std::vector<std::string>{"hideADG", "pauseADG"}));
}

TEST_F(ADGConnectionTest, ANewBannerReplacesTheOldOne) {
    provideHost(0);
    ADGConnection::initADG("1", "SP", 0, 0, nullptr);
    // Copied before the second creation, because initADG in provideSdk overwrites lastBanner.
    const auto first = lastBanner;
    ADGConnection::initADG("2", "SP", 1, 1, nullptr);
    EXPECT_TRUE(first.expired());
    EXPECT_FALSE(lastBanner.expired());
}

// The activity exists, but neither the bridge class nor the interstitial methods are registered.
// Each request has to end without a recorded call and without a crash.
TEST_F(ADGConnectionTest, AHostWithoutTheAdNetworkDoesNothing) {
    host.provideActivity();
    ADGConnection::initADG("1", "SP", 0, 0, nullptr);
    ADGConnection::showADG();
    ADGConnection::finishADG();
    ADGConnection::initADGInterstitial("3", 0, 4, 4, nullptr);
    ADGConnection::finishADGInterstitial();
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(ADGConnectionTest, InterstitialGoesThroughTheActivity) {
    provideHost(0);
    ADGConnection::initADGInterstitial("54321", 0, 4, 4, nullptr);
    ADGConnection::finishADGInterstitial();
    ASSERT_EQ(host.methodsCalled(), (std::vector<std::string>{"initADGInterstitial", "finishADGInterstitial"}));
    // The id and the three numbers reach the activity unchanged and in the same order.
    EXPECT_EQ(host.calls[0].args, (HostArgs{std::string("54321"), 0, 4, 4}));
}

// Both sides receive a message named ADGOpenUrl, so a handler shared between them would show up as
// an extra entry. The null detail sent to the banner arrives as an empty string.
TEST_F(ADGConnectionTest, MessagesReachOnlyTheirOwnHandler) {
    provideHost(0);
    std::vector<std::string> banner;
    std::vector<std::string> interstitial;
    ADGConnection::initADG("1", "SP", 0, 0, recordInto(banner));
    ADGConnection::initADGInterstitial("3", 0, 4, 4, recordInto(interstitial));

    ADGInterstitialForAndroid::receiveAdMessage("ADGOpenUrl", "https://ads.example");
    ADGConnectionForAndroid::receiveAdMessage("ADGOpenUrl", nullptr);
    ADGInterstitialForAndroid::receiveAdMessage("ADGInterstitialClose", "");

    EXPECT_EQ(banner, std::vector<std::string>{"ADGOpenUrl|"});
    EXPECT_EQ(interstitial, (std::vector<std::string>{"ADGOpenUrl|https://ads.example", "ADGInterstitialClose|"}));
}

// There is nothing to compare: the test passes if neither an empty handler nor null texts crash
// the delivery. No interstitial was created here, so that side has no handler at all.
TEST_F(ADGConnectionTest, MessagesWithoutAHandlerAreDropped) {
    provideHost(0);
    ADGConnection::initADG("1", "SP", 0, 0, nullptr);
    ADGConnectionForAndroid::receiveAdMessage("ADGOpenUrl", "");
    ADGInterstitialForAndroid::receiveAdMessage(nullptr, nullptr);
}

TEST_F(ADGConnectionTest, MessagesWaitForTheMainThread) {
    provideHost(0);
    std::vector<MainThreadHandoff::Task> queued;
    // Holds the tasks back in place of running them, so the test decides when the main thread gets
    // its turn.
    MainThreadHandoff::setRunner([&queued](MainThreadHandoff::Task task) { queued.push_back(std::move(task)); });
    std::vector<std::string> banner;
    ADGConnection::initADG("1", "SP", 0, 0, recordInto(banner));

    {
        std::string message = "ADGOpenUrl";
        ADGConnectionForAndroid::receiveAdMessage(message.c_str(), "x");
        // The host's buffer changes and then goes away before the task runs. The bridge must have
        // copied the text when it received the message; a stored pointer would read something
        // else.
        message = "overwritten by the host";
    }
    EXPECT_TRUE(banner.empty());
    ASSERT_EQ(queued.size(), 1u);
    queued.front()();
    EXPECT_EQ(banner, std::vector<std::string>{"ADGOpenUrl|x"});
}

// The handler replaces itself while it is still running, so the delivery must keep the running
// function alive until it returns. The second message meets the empty handler set from inside the
// first, which is why seen holds one entry.
TEST_F(ADGConnectionTest, AHandlerMayRecreateTheBanner) {
    provideHost(0);
    std::vector<std::string> seen;
    ADGConnection::initADG("1", "SP", 0, 0, [&seen](const std::string& message, const std::string&) {
        seen.push_back(message);
        ADGConnection::finishADG();
        ADGConnection::initADG("1", "SP", 0, 0, nullptr);
    });
    ADGConnectionForAndroid::receiveAdMessage("ADGOpenUrl", "");
    ADGConnectionForAndroid::receiveAdMessage("ADGOpenUrl", "");
    EXPECT_EQ(seen, std::vector<std::string>{"ADGOpenUrl"});
}

} // namespace
