/*
 * Checks the language, path, device, version, analytics and store page helpers of Common through
 * their results and through what a fake host records. A FakeHostActivity stands in for the
 * activity from its construction to the end of its scope, so where a test builds one decides
 * whether Common finds a host. The language is set by a call outside the fixture object and
 * outlives a single test. LogCapture is built just before the calls whose log lines are counted.
 */
#include "common/Common.h"

#include "engine/base/Language.h"
#include "engine/base/SettingsStore.h"
#include "support/FakeHostActivity.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using testsupport::AnalyticsEvent;
using testsupport::FakeHostActivity;

class CommonTest : public ::testing::Test {
protected:
    // gtest calls this after each test, even a failed one, so a language set in a test body is
    // replaced before the next test runs.
    void TearDown() override { setDeviceLanguage(""); }
    static void setDeviceLanguage(const char* code) { engine::setLanguageOverride(code); }
};

TEST_F(CommonTest, LanguageFollowsTheDevice) {
    struct Case {
        const char* device;
        int type;
        const char* text;
    };
    // Text follows the type, not the device code: zh gives zh-Hans, while fr and de both fall back
    // to type 1, en.
    for (const Case& c : {Case{"ja", 0, "ja"}, Case{"en", 1, "en"}, Case{"zh", 2, "zh-Hans"}, Case{"fr", 1, "en"},
                          Case{"de", 1, "en"}}) {
        setDeviceLanguage(c.device);
        EXPECT_EQ(Common::getLanguageType(), c.type) << c.device;
        EXPECT_EQ(Common::getLanguageStr(), c.text) << c.device;
    }
}

TEST_F(CommonTest, TheDebugLanguageKeyChangesNothing) {
    auto& store = engine::SettingsStore::instance();
    setDeviceLanguage("fr");
    // With the device on fr the answer is en, so a stored Japanese or Chinese value that took
    // effect would show up as a different string.
    for (int value : {Common::kLanguageJapanese, Common::kLanguageChinese}) {
        store.setInteger(Common::getKeyDebugLanguageType(), value);
        EXPECT_EQ(Common::getLanguageStr(), "en");
    }
    // The store is a singleton shared with other tests; EXPECT_EQ does not leave the function, so
    // this line is reached after a mismatch too.
    store.reset();
}

TEST_F(CommonTest, PathsFollowTheLanguageExceptCommonLayouts) {
    setDeviceLanguage("ja");
    EXPECT_EQ(Common::getLayoutDirLanguage("main_ui_layer.csb"), "cs/ja/main_ui_layer.csb");
    EXPECT_EQ(Common::getStringsPath(), "text/ja/strings.xml");
    EXPECT_EQ(Common::getLayoutDirCommon("dialog_bg_layer.csb"), "cs/common/dialog_bg_layer.csb");
    setDeviceLanguage("zh");
    EXPECT_EQ(Common::getLayoutDirLanguage("main_ui_layer.csb"), "cs/zh-Hans/main_ui_layer.csb");
    EXPECT_EQ(Common::getStringsPath(), "text/zh-Hans/strings.xml");
    EXPECT_EQ(Common::getLayoutDirCommon("dialog_bg_layer.csb"), "cs/common/dialog_bg_layer.csb");
}

// A cut-off path would open another file: the longest path is 63 characters,
// a longer one is refused with one log line.
TEST_F(CommonTest, RefusesPathsLongerThanSixtyThreeCharacters) {
    setDeviceLanguage("en");
    const std::string prefix = "cs/common/";
    // The prefix has 10 characters, so 53 letters make exactly 63; the extra letter below makes
    // 64.
    const std::string longest(63 - prefix.size(), 'a');
    EXPECT_EQ(Common::getLayoutDirCommon(longest), prefix + longest);
    testsupport::LogCapture log;
    EXPECT_EQ(Common::getLayoutDirCommon(longest + "a"), "");
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(CommonTest, DeviceClassAsksTheHost) {
    struct Case {
        std::optional<bool> isPhone;
        bool tablet;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}, Case{std::nullopt, false}}) {
        // A new host for each case keeps one case's answer out of the next; with nullopt the host
        // exists but is given no answer, which must count as a phone.
        FakeHostActivity host;
        if (c.isPhone) host.answerIsPhone(*c.isPhone);
        EXPECT_EQ(Common::isTablet(), c.tablet);
    }
    EXPECT_FALSE(Common::isTablet()) << "no activity at all";
}

TEST_F(CommonTest, VersionComesFromTheHostWhenItCanTell) {
    EXPECT_EQ(Common::getAppVersion(), "1.0.0");
    {
        // The braces end this host before the next one is built, so the test goes from no host, to
        // one without a version, to one with 2.3.4.
        FakeHostActivity host;
        EXPECT_EQ(Common::getAppVersion(), "1.0.0") << "the host lacks getVersionName";
    }
    FakeHostActivity host;
    host.answerVersionName("2.3.4");
    EXPECT_EQ(Common::getAppVersion(), "2.3.4");
}

TEST_F(CommonTest, AnalyticsReachTheHostUnchanged) {
    FakeHostActivity host;
    Common::analyticsSendScreen("CatMenu");
    Common::analyticsSendEvent("GameCount", "Boost", "TwitterBoost", 1);
    EXPECT_EQ(host.screens, std::vector<std::string>{"CatMenu"});
    EXPECT_EQ(host.events, (std::vector<AnalyticsEvent>{{"GameCount", "Boost", "TwitterBoost", 1}}));
}

TEST_F(CommonTest, StorePagesAreTheBuildSettingsOpenedByTheHost) {
    {
        FakeHostActivity host;
        Common::openAppPageURL();
        Common::openQuillfenAppPageURL();
        EXPECT_EQ(host.openedPages, (std::vector<std::string>{VELUNE_APP_PAGE_URL, VELUNE_QUILLFEN_APP_PAGE_URL}));
        EXPECT_NE(host.openedPages[0], host.openedPages[1]);
    }
    // The host above ended with its block, so this call finds none and must leave one log line.
    testsupport::LogCapture log;
    Common::openAppPageURL();
    EXPECT_EQ(log.lines.size(), 1u) << "a host without openURL is reported once";
}

TEST_F(CommonTest, AnalyticsNamesAreAtMost127Characters) {
    FakeHostActivity host;
    const std::string longest(127, 'c');
    Common::analyticsSendEvent(longest, "a", "l", 1);
    testsupport::LogCapture log;
    // At 128 characters the whole call is dropped, not shortened: the host still holds one event
    // and no screen, and the two refused calls log one line each.
    Common::analyticsSendEvent(longest + "c", "a", "l", 1);
    Common::analyticsSendScreen(longest + "c");
    ASSERT_EQ(host.events.size(), 1u);
    EXPECT_EQ(host.events[0].category, longest);
    EXPECT_TRUE(host.screens.empty());
    EXPECT_EQ(log.lines.size(), 2u);
}

} // namespace
