#pragma once
// The shipped layouts, read from the built data folder on a running scene of
// a fresh director, with no window.

#include "DataFolder.h"

#include "engine/base/FileUtils.h"
#include "engine/core/Director.h"

#include "support/LoadedContent.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace contenttest {

inline std::string catLayout(int catNo) {
    char name[32];
    std::snprintf(name, sizeof name, "cs/common/cat%02d.csb", catNo);
    return name;
}

class ShippedLayouts : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::instance().reset();
        engine::Director::instance().setDesignResolutionSize(720, 1280);
        engine::FileUtils::instance().setSearchPaths({dataPath("")});
        scene = testsupport::runEmptyScene();
    }
    void TearDown() override { testsupport::forgetContentAndFolders(); }

    static void tick(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) engine::Director::instance().tick(1.0f / 60);
    }

    engine::RefPtr<engine::Scene> scene;
};

} // namespace contenttest
