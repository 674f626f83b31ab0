// A second copy of the game on one save tells the player in a message box,
// in their language, when it would have opened a window.

#include "host/AlreadyRunningNotice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(AlreadyRunningNoticeTest, AWindowedSecondCopySaysSoInAMessageBoxInThePlayersLanguage) {
    struct Case {
        bool windowed;
        const char* language;
        const char* words; // a part of the text the box shows; null: no box
    };
    for (const Case& c : {Case{true, "ja", "すでに遊ばれています"}, Case{true, "en", "already running"},
                          Case{true, "zh", "已经在用这份存档运行"}, Case{true, "fr", "already running"},
                          Case{false, "en", nullptr}}) {
        SCOPED_TRACE(std::string(c.language) + (c.windowed ? " window" : " headless"));
        std::vector<std::string> shown;
        host::tellAlreadyRunning(c.windowed, c.language, [&shown](const std::string& title, const std::string& text) {
            shown.push_back(title + ": " + text);
        });
        if (!c.words) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown[0].find(c.words), std::string::npos) << shown[0];
        EXPECT_NE(shown[0].find("already running"), std::string::npos) << "readable where the box has no CJK font";
    }
}

} // namespace
