/*
 * Opens the record sheet on prepared game data and reads back what it displays: days played, start
 * date, counters, icons and the spacing of digits, then its share and back buttons. The fixture
 * creates the sheet, puts it on the scene and finds fields by panel and name. Data, language and
 * time zone are set before openSheet(), so the sheet is built from them. A test that opens several
 * sheets in a row takes each off the scene before the next.
 */
#include "ui/RecordLayer.h"

#include "ScreenFixture.h"
#include "support/Amounts.h"
#include "support/LogCapture.h"
#include "support/TextGaps.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "platform/SNSLauncherAndroid.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>

namespace {

constexpr int kDay = 86400;
constexpr const char* kPlaceholder = "image/ui/record/icon_unknown.png";

using testsupport::amount;

class RecordLayerTest : public uitest::ScreenTest {
protected:
    // The time zone belongs to the whole process, so it is put back here, where it also happens
    // after a failed test.
    void TearDown() override {
        setTimeZone(std::nullopt);
        uitest::ScreenTest::TearDown();
    }
    RecordLayer& openSheet() {
        sheet = RecordLayer::create();
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
        EXPECT_TRUE(sheet);
        scene->addChild(sheet);
        frame();
        return *sheet;
    }
    engine::Node* panel(const char* name) const {
        return sheet->getLayoutRoot()->find(std::string("listview/panel_base/") + name);
    }
    std::string text(const char* panelName, const char* name) const {
        auto* field = dynamic_cast<engine::Text*>(panel(panelName)->getChildByName(name));
        // A field that is not there gives a readable mismatch in the test output instead of a null
        // access.
        return field != nullptr ? field->getString() : "<missing>";
    }
    std::string icon(const std::string& name) const {
        return dynamic_cast<engine::ImageView*>(panel("panel_icon")->getChildByName(name))->getRenderFile();
    }
    static void setTimeZone(std::optional<const char*> zone) {
        if (zone) {
            setenv("TZ", *zone, 1);
        } else {
            unsetenv("TZ");
        }
        // Makes the C library take up the changed variable before the next local time is worked
        // out.
        tzset();
    }

    engine::RefPtr<RecordLayer> sheet;
};

TEST_F(RecordLayerTest, DaysPlayedCountFromOneAndStopAt999) {
    const int now = static_cast<int>(uitest::kNow);
    struct Case {
        int startDate;
        int shown;
    };
    // The first day counts as 1, so a start 997 days ago shows 998 and one 998 days ago reaches
    // the cap of 999. A start that lies in the future shows 1, not zero or less.
    for (const Case& c : {Case{now, 1}, Case{now - kDay, 2}, Case{now - 997 * kDay, 998}, Case{now - 998 * kDay, 999},
                          Case{now - 999 * kDay, 999}, Case{now - 1000 * kDay, 999}, Case{now + 30 * kDay, 1}}) {
        EXPECT_EQ(RecordLayer::getShownDays(c.startDate, uitest::kNow), c.shown) << c.startDate - now;
    }
    data().recordData.startDate = now - 1000 * kDay;
    openSheet();
    EXPECT_EQ(text("panel_top", "text_value_2"), "999");
}

// Saved dates hold until 2106: past 2038 neither the start nor now may
// turn negative on the way to the count.
TEST_F(RecordLayerTest, DaysPlayedCountRightForGamesStartedAfter2038) {
    struct Case {
        std::int64_t startDate;
        double now;
        int shown;
    };
    // A start of 3000000000 is above 2147483647 and would turn negative in a signed 32-bit number.
    // The third case crosses that limit: the start is its last second and now lies 86401 seconds
    // later, so day 2 is shown. The last case uses the largest unsigned 32-bit value.
    for (const Case& c : {Case{3000000000, 3000000000.0 + 3600, 1}, Case{3000000000, 3000000000.0 + 10 * kDay, 11},
                          Case{2147483647, 2147483648.0 + kDay, 2}, Case{4294967295, 4294967295.0, 1}}) {
        EXPECT_EQ(RecordLayer::getShownDays(c.startDate, c.now), c.shown) << c.startDate;
    }
}

TEST_F(RecordLayerTest, TheStartDateIsInLocalCalendarTime) {
    data().recordData.startDate = 1766520000;  // 2025-12-23 20:00 UTC
    struct Case {
        const char* zone;
        const char* year;
        const char* month;
        const char* day;
    };
    // In these zone strings the sign is reversed: "JST-9" is nine hours ahead of UTC, so 20:00 on
    // the 23rd is already 05:00 on the 24th.
    for (const Case& c : {Case{"UTC0", "2025", "12", "23"}, Case{"JST-9", "2025", "12", "24"}}) {
        setTimeZone(c.zone);
        openSheet();
        EXPECT_EQ(text("panel_top", "text_value_1_y"), c.year) << c.zone;
        EXPECT_EQ(text("panel_top", "text_value_1_m"), c.month) << c.zone;
        EXPECT_EQ(text("panel_top", "text_value_1_d"), c.day) << c.zone;
        sheet->removeFromParent();
    }
}

TEST_F(RecordLayerTest, StatisticsAreShownInFullWithCommas) {
    auto& record = data().recordData;
    // Given as text because no built-in integer type holds this many digits.
    record.tapCount = amount("123456789012345678901234");  // far above 2^64
    record.tapProduction = 1000;
    record.totalProduction = amount("18446744073709551616");  // 2^64
    // 999 is the largest value without a comma and 1000 above the smallest with one; zero must
    // show as "0" and not as an empty field.
    record.bestHoldProduction = 999;
    record.tapPointPerOne = 0;
    record.autoPointPerOne = 1234567;
    openSheet();
    EXPECT_EQ(text("panel_bottom", "text_value_5"), "123,456,789,012,345,678,901,234");
    EXPECT_EQ(text("panel_bottom", "text_value_6"), "1,000");
    EXPECT_EQ(text("panel_bottom", "text_value_7"), "18,446,744,073,709,551,616");
    EXPECT_EQ(text("panel_bottom", "text_value_8"), "999");
    EXPECT_EQ(text("panel_bottom", "text_value_9"), "0");
    EXPECT_EQ(text("panel_bottom", "text_value_10"), "1,234,567");
}

// Record indices count from 0, icon names from 1; an index that names no
// cat is never looked up.
TEST_F(RecordLayerTest, IconsOfObtainedCatsAndStoriesAreNamedByIndexPlusOne) {
    // Three entries for three cases: cat 0 gets unlocked and shows its icon, cat 1 has an icon but
    // stays locked, and index 40 names no cat and must be skipped with a log line.
    writeData("setting/en/cat_param.xml",
              "<cats><filter><index>0</index><miniIconFileName>image/ui/story/story_mini_01.png</miniIconFileName>"
              "</filter><filter><index>1</index><miniIconFileName>image/ui/story/story_mini_02.png</miniIconFileName>"
              "</filter><filter><index>40</index><miniIconFileName>x.png</miniIconFileName></filter></cats>");
    data().catData[0].isUnlock = true;
    data().storyData[2].isOpen = true;
    testsupport::LogCapture log;
    openSheet();
    EXPECT_EQ(icon("cat_icon_1"), "image/ui/story/story_mini_01.png");
    EXPECT_EQ(icon("cat_icon_2"), kPlaceholder) << "cat 1 is not unlocked";
    EXPECT_EQ(icon("story_icon_3"), "image/ui/story/story_mini_03.png");
    for (const char* name : {"story_icon_1", "story_icon_2", "story_icon_4", "story_icon_15"}) {
        EXPECT_EQ(icon(name), kPlaceholder) << name;
    }
    EXPECT_TRUE(log.contains("index 40"));
}

// The Japanese sheet once set its values 6 and its captions 4 points
// tighter, and "34,938" ran together in the M+ font.
TEST_F(RecordLayerTest, NoTwoDigitsOfTheSheetTouchInAnyLanguage) {
    getGameData().recordData.totalProduction = amount("34938");
    getGameData().recordData.tapProduction = amount("1234567890123");
    for (const char* language : {"ja", "en", "zh"}) {
        // Comes before openSheet() in each pass, so the sheet is built in that language.
        useLanguage(language);
        openSheet();
        const testsupport::ClosestGlyphs closest = testsupport::closestDigitsBelow(*sheet);
        EXPECT_GE(closest.gap, 1.0f) << language << ": " << closest.where;
        sheet->removeFromParent();
    }
}

TEST_F(RecordLayerTest, ShareButtonsSendTheDictionaryTextWithTheScreenshot) {
    std::vector<std::vector<std::string>> shares;
    // Puts a recorder in place of the host method that would launch the share. It turns the four
    // strings into UTF-8 and keeps them in the order they were passed: service, text and address
    // come first.
    engine::HostBridge::instance().registerMethod(
        kHostActivityClassName, "launchSNS",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
        [&shares](const engine::HostObjectPtr&, const engine::HostArgs& args) {
            std::vector<std::string> texts;
            for (const auto& arg : args) texts.push_back(engine::hostStringToUtf8(arg));
            shares.push_back(texts);
            return engine::HostValue();
        });
    // Reports a finished screenshot at once, so the share goes out within the tap and needs no
    // real picture.
    SNSLauncherAndroid::setScreenCapture(
        [](const std::string& path, auto done) { done(true, path); });
    openSheet();
    tapOn(sheet->getLayoutRoot()->getChildByName("button_twitter"));
    tapOn(sheet->getLayoutRoot()->getChildByName("button_facebook"));
    // The capture hook is static and would otherwise stay in place for later tests.
    SNSLauncherAndroid::setScreenCapture(nullptr);

    ASSERT_EQ(shares.size(), 2u);
    EXPECT_EQ(shares[0][0], "twitter");
    EXPECT_EQ(shares[1][0], "facebook");
    EXPECT_EQ(shares[0][1], RecordLayer::getSNSText());
    EXPECT_FALSE(shares[0][1].empty());
    EXPECT_EQ(shares[0][2], VELUNE_GET_APP_URL);
    // One tap sound for each of the two buttons.
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"tap.wav", "tap.wav"}));
    EXPECT_EQ(host.screens, std::vector<std::string>{"Record"});
}

TEST_F(RecordLayerTest, BackFadesOutThenClosesOnceEvenWhenTappedTwice) {
    openSheet();
    int closed = 0;
    sheet->setCloseCallback([&closed] { ++closed; });
    // Lets the opening finish, so that the close starts from full opacity and size.
    run(0.2);  // opened
    EXPECT_EQ(sheet->getLayoutRoot()->getOpacity(), 255);
    EXPECT_FLOAT_EQ(sheet->getScale(), 1.0f);
    auto* back = sheet->getLayoutRoot()->getChildByName("button_back");
    tapOn(back);
    // Lands while the sheet is already fading out. It must neither start a second close nor play a
    // second sound, which the count of 1 and the single "tap.wav" confirm.
    tapOn(back);
    EXPECT_TRUE(sheet->isClosing());
    run(0.2);
    EXPECT_EQ(closed, 1);
    // The fixture's own reference keeps the sheet alive, so its parent can still be read after it
    // has left the scene.
    EXPECT_EQ(sheet->getParent(), nullptr);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"tap.wav"});
}

} // namespace
