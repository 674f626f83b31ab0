// The text dictionary of every language reads as a property list with every
// entry the game asks for, and its share text is a printf format the game
// can fill safely.

#include "DataFolder.h"

#include "engine/base/FileIO.h"
#include "engine/base/Plist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::string> requiredKeys() {
    std::vector<std::string> keys = {"snsTextHome",       "snsTextHomeOne",   "snsTextRecord",    "logo",
                                     "desktopTipTitle",   "desktopBreakTitle", "desktopBreakText",
                                     "desktopBreakClose", "desktopNoBrowserShare", "desktopNoBrowserPage",
                                     "awayTimeHours",     "awayTimeMinutes"};
    for (int n = 1; n <= 5; ++n) {
        const std::string number = "0" + std::to_string(n);
        keys.push_back("notificatinonNotStarted" + number);
        keys.push_back("notificatinonCleaning" + number);
        if (n <= 4) keys.push_back("desktopTip" + number); // the desktop's tips card
    }
    return keys;
}

// The home screen formats the share text into 128 bytes; a balance of this
// many characters (27 digits with their separators) must still fit whole.
constexpr size_t kRoomForBalance = 35;
constexpr size_t kShareTextBuffer = 128;

// The dictionary of the language under test, read with the game's property-list reader.
class TextDictionary : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        file_ = std::string("text/") + GetParam() + "/strings.xml";
        const auto xml = engine::readTextFile(contenttest::dataPath(file_));
        ASSERT_TRUE(xml) << file_;
        auto parsed = engine::parsePlistDictionary(*xml, file_);
        ASSERT_TRUE(parsed) << file_;
        dictionary_ = std::move(*parsed);
    }

    std::string file_;
    engine::PlistValue::Dict dictionary_;
};

TEST_P(TextDictionary, HasEveryEntryAsText) {
    for (const std::string& key : requiredKeys()) {
        const auto entry = dictionary_.find(key);
        ASSERT_TRUE(entry != dictionary_.end()) << file_ << " lacks " << key;
        EXPECT_TRUE(entry->second.isString()) << file_ << " " << key;
        EXPECT_FALSE(entry->second.asString().empty()) << file_ << " " << key;
    }
}

// The share text for many hairballs and the one for a single hairball.
TEST_P(TextDictionary, ShareTextsHaveOnePlaceForTheBalanceAndRoomForIt) {
    for (const char* key : {"snsTextHome", "snsTextHomeOne"}) {
        const auto entry = dictionary_.find(key);
        ASSERT_TRUE(entry != dictionary_.end()) << file_ << " lacks " << key;
        const std::string format = entry->second.asString();
        // Any other directive ("%d", "%%", a second "%s") would read an argument
        // the game never passes.
        EXPECT_EQ(std::count(format.begin(), format.end(), '%'), 1) << format;
        EXPECT_NE(format.find("%s"), std::string::npos) << format;
        EXPECT_LT(format.size() - 2 + kRoomForBalance, kShareTextBuffer) << format;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextDictionary, testing::Values("ja", "en", "zh-Hans"),
                         [](const testing::TestParamInfo<const char*>& language) {
                             return language.param == std::string("zh-Hans") ? std::string("zhHans") : language.param;
                         });

} // namespace
