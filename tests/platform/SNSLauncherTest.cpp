/*
 * Follows a share from the facade through an optional screen capture to the activity's launchSNS
 * method, and back to the caller's callback. The host reports no result, so the callback waits as
 * pending until the app returns to the foreground and then gets true. There is one pending
 * callback at a time, kept beyond a single test, so the fixture flushes it when a test ends.
 */
#include "platform/SNSLauncher.h"
#include "platform/SNSLauncherAndroid.h"

#include "support/FakeHost.h"
#include "support/TempDir.h"

#include "engine/base/FileUtils.h"

#include <gtest/gtest.h>

namespace {

using engine::HostArgs;
using testsupport::FakeHost;

constexpr const char* kLaunchSignature =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

class SNSLauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The screenshot path is this folder followed by the file name, so the trailing slash is
        // needed to get "/screenshot.png" inside the temporary folder.
        engine::FileUtils::instance().setWritablePath(dir.path().string() + "/");
        // Every capture succeeds unless a test says otherwise.
        SNSLauncherAndroid::setScreenCapture([this](const std::string& path, SNSLauncherAndroid::CaptureDone done) {
            capturedPaths.push_back(path);
            // Answers at once, so launchSNS has already been called when the share function
            // returns and the tests need not wait.
            done(captureSucceeds, path);
        });
    }
    void TearDown() override {
        SNSLauncher::onEnterForeground(); // drops any pending callback of the test
        // The capture function holds a pointer to this fixture, which is destroyed after the test.
        SNSLauncherAndroid::setScreenCapture(nullptr);
        engine::FileUtils::instance().setWritablePath("");
    }

    void provideLaunch() {
        host.provideActivity();
        host.provideActivityMethod("launchSNS", kLaunchSignature);
    }

    testsupport::TempDir dir;
    FakeHost host;
    bool captureSucceeds = true;
    std::vector<std::string> capturedPaths;
    std::vector<std::string> completions;
};

TEST_F(SNSLauncherTest, ScreenShotShareOpensTheServiceAndCompletesOnReturn) {
    provideLaunch();
    const std::string shot = dir.path().string() + "/screenshot.png";
    struct Case {
        void (*launch)(const char*, const char*, SNSLauncher::Callback);
        const char* service;
    };
    for (const Case& c : {Case{SNSLauncher::launchTwitterWithScreenShot, "twitter"},
                          Case{SNSLauncher::launchFacebookWithScreenShot, "facebook"}}) {
        SCOPED_TRACE(c.service);
        host.calls.clear();
        completions.clear();
        c.launch("I have 1,000 hairballs", "https://example.org/velune",
                 [this](bool ok) { completions.push_back(ok ? "ok" : "failed"); });
        ASSERT_EQ(host.calls.size(), 1u);
        EXPECT_EQ(host.calls[0].args, (HostArgs{std::string(c.service), std::string("I have 1,000 hairballs"),
                                                std::string("https://example.org/velune"), shot}));
        EXPECT_TRUE(completions.empty()) << "the host gives no result; only the return completes a share";

        SNSLauncher::onEnterBackground();
        SNSLauncher::onEnterForeground();
        // A second return without a new share must not run the callback again; the list below
        // still holds a single "ok".
        SNSLauncher::onEnterForeground();
        EXPECT_EQ(completions, std::vector<std::string>{"ok"});
    }
    EXPECT_EQ(capturedPaths, (std::vector<std::string>{shot, shot}));
}

// With a capture that fails, and then with none set, the share ends before the host is reached.
// The callback is not kept either, so the later return to the foreground runs nothing.
TEST_F(SNSLauncherTest, AFailedOrUnavailableCaptureDropsTheShare) {
    provideLaunch();
    captureSucceeds = false;
    SNSLauncher::launchTwitterWithScreenShot("text", "url", [this](bool) { completions.push_back("called"); });

    SNSLauncherAndroid::setScreenCapture(nullptr);
    SNSLauncher::launchFacebookWithScreenShot("text", "url", [this](bool) { completions.push_back("called"); });

    SNSLauncher::onEnterForeground();
    EXPECT_TRUE(host.calls.empty());
    EXPECT_TRUE(completions.empty());
}

// A new share overwrites the pending callback, so the first one is lost although both launches
// reach the host.
TEST_F(SNSLauncherTest, OnlyTheLastOfTwoSharesCompletes) {
    provideLaunch();
    SNSLauncher::launchTwitter("a", "u", "img.png", [this](bool) { completions.push_back("first"); });
    SNSLauncher::launchFacebook("b", "u", "img.png", [this](bool) { completions.push_back("second"); });
    SNSLauncher::onEnterForeground();
    EXPECT_EQ(completions, std::vector<std::string>{"second"});
    EXPECT_EQ(host.methodsCalled(), (std::vector<std::string>{"launchSNS", "launchSNS"}));
}

// Completion depends on the return to the foreground and not on the launch, so the callback gets
// true even though launchSNS does not exist.
TEST_F(SNSLauncherTest, AShareWithoutTheHostMethodStillCompletesOnReturn) {
    host.provideActivity(); // no launchSNS
    SNSLauncher::launchTwitterWithScreenShot("text", nullptr, [this](bool ok) {
        completions.push_back(ok ? "ok" : "failed");
    });
    SNSLauncher::onEnterForeground();
    EXPECT_EQ(completions, std::vector<std::string>{"ok"});
}

// Null pointers become empty strings before the call, so the host always gets four texts.
TEST_F(SNSLauncherTest, NullTextsAreSentEmpty) {
    provideLaunch();
    SNSLauncher::launchFacebook(nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0].args,
              (HostArgs{std::string("facebook"), std::string(), std::string(), std::string()}));
    SNSLauncher::onEnterForeground(); // an empty callback is simply dropped
}

// The pending callback must be taken out before it runs. If it were cleared afterwards, the share
// started inside it would be wiped and "second" would never be recorded.
TEST_F(SNSLauncherTest, ACompletionMayStartTheNextShare) {
    provideLaunch();
    SNSLauncher::launchTwitter("a", "u", "i", [this](bool) {
        completions.push_back("first");
        SNSLauncher::launchTwitter("b", "u", "i", [this](bool) { completions.push_back("second"); });
    });
    SNSLauncher::onEnterForeground();
    EXPECT_EQ(completions, std::vector<std::string>{"first"});
    SNSLauncher::onEnterForeground();
    EXPECT_EQ(completions, (std::vector<std::string>{"first", "second"}));
}

} // namespace
