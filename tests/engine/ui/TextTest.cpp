#include "engine/base/FileIO.h"
#include "engine/base/FileUtils.h"
#include "engine/ui/Text.h"
#include "support/LoadedPictures.h"

#include "support/TempDir.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::makeDirectories(dir.file("font/mplus"));
        std::filesystem::create_symlink(testsupport::kMplusFont, dir.file("font/mplus/mplus-1m-regular.ttf"));
        engine::FileUtils::instance().setSearchPaths({dir.path().string() + "/"});
    }
    void TearDown() override { testsupport::forgetPicturesAndFolders(); }
    testsupport::TempDir dir;
};

// The credits: wrap at the list's width with no height, read back the size
// the text takes, and make that the area.
TEST_F(TextTest, TextAreaWrapsAndReportsTheSizeTaken) {
    auto text = engine::Text::create("Velune uses SDL2, SDL2_image, SDL2_ttf and the M+ and Noto CJK fonts.\n\n"
                                     "猫と毛玉のゲーム。这是一个关于猫的游戏。");
    const engine::Size unwrapped = text->getAutoRenderSize();
    text->setTextAreaSize({300, 0});
    const engine::Size taken = text->getAutoRenderSize();
    EXPECT_LE(taken.width, 300);
    EXPECT_GT(taken.height, unwrapped.height);  // more lines than the three of its own
    EXPECT_FLOAT_EQ(text->getContentSize().width, 300);
    EXPECT_FLOAT_EQ(text->getContentSize().height, taken.height);
    text->setTextAreaSize(taken);
    EXPECT_EQ(text->getContentSize(), taken);
    EXPECT_EQ(text->getAutoRenderSize(), taken);  // the same lines again
}

TEST_F(TextTest, KerningNarrowsTheCounter) {
    auto text = engine::Text::create("12,345,678");
    const float wide = text->getContentSize().width;
    text->setAdditionalKerning(-8);
    EXPECT_FLOAT_EQ(text->getContentSize().width, wide - 9 * 8);
    text->setString("1");
    EXPECT_FLOAT_EQ(text->getVirtualRenderer()->getAdditionalKerning(), -8);  // kept across strings
}

} // namespace
