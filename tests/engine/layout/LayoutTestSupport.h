/*
 * Gives layout tests a fresh director, a folder of small made-up files and an empty running scene,
 * and clears the engine's shared state after each test. The director is reset first, then the
 * files are written, and the scene starts once the search paths lead to them. Tests add their own
 * layouts with writeLayout, which the engine then finds by bare name.
 */
#pragma once
// The fixture layouts, with the pictures, atlas and font they use made in a
// temporary folder, on a running scene of a fresh director.

#include "engine/base/FileIO.h"
#include "engine/base/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/layout/LayoutReader.h"

#include "support/LoadedContent.h"
#include "support/TempDir.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace layouttest {

// One flat colour is enough, since the layout tests look at picture sizes and not at pixels.
inline bool writePng(const std::string& path, int w, int h) {
    return testsupport::writeSolidPng(path, w, h, {90, 160, 220, 255});
}

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::instance().reset();
        engine::Director::instance().setDesignResolutionSize(720, 1280);
        engine::makeDirectories(dir.file("img"));
        engine::makeDirectories(dir.file("font/mplus"));
        // The font is linked rather than copied. This overload throws on failure, which GoogleTest
        // reports as a failed test.
        std::filesystem::create_symlink(testsupport::kMplusFont, dir.file("font/mplus/mplus-1m-regular.ttf"));
        ASSERT_TRUE(writePng(dir.file("img/bg.png"), 72, 128));
        ASSERT_TRUE(writePng(dir.file("img/arm.png"), 20, 30));
        ASSERT_TRUE(writePng(dir.file("img/button.png"), 120, 60));
        ASSERT_TRUE(writePng(dir.file("img/button_off.png"), 120, 60));
        ASSERT_TRUE(writePng(dir.file("img/sheet.png"), 64, 64));
        // The atlas holds a single 32 by 32 frame and names its sheet without a folder, as both
        // files lie in img.
        ASSERT_TRUE(engine::writeFileAtomically(dir.file("img/sprites.plist"), R"(<?xml version="1.0"?>
<plist version="1.0"><dict><key>frames</key><dict>
<key>kedama05_2.png</key><dict><key>frame</key><string>{{0,0},{32,32}}</string>
<key>offset</key><string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key><string>{32,32}</string></dict>
</dict><key>metadata</key><dict><key>textureFileName</key><string>sheet.png</string></dict></dict></plist>)"));
        engine::FileUtils::instance().setSearchPaths({VELUNE_LAYOUT_FIXTURES, dir.path().string() + "/"});
        scene = testsupport::runEmptyScene();
    }
    void TearDown() override { testsupport::forgetContentAndFolders(); }
    void writeLayout(const std::string& name, const std::string& text) {
        // A fatal failure in a helper ends only the helper; the test is marked as failed but goes
        // on.
        ASSERT_TRUE(engine::writeFileAtomically(dir.file(name), text));
    }

    // Declared before `scene` and so destroyed after it, as members go in reverse order: the
    // folder object outlives the nodes made from its files.
    testsupport::TempDir dir;
    engine::RefPtr<engine::Scene> scene;
};

} // namespace layouttest
