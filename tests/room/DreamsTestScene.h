#pragma once
// A running scene of a fresh director on the manual clock, with the layouts
// and parameter files of dreams_fixtures/ and of a temporary folder in the
// search paths (the temporary one first, so a test can write its own file).

#include "engine/base/Clock.h"
#include "engine/base/FileIO.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"

#include "support/LoadedContent.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace dreamstest {

class DreamsTestScene : public ::testing::Test {
protected:
    static constexpr double kStartTime = 1'700'000'000.0;

    void SetUp() override {
        engine::Clock::useManual(kStartTime);
        engine::seedRandom(20261222);
        engine::Director::instance().reset();
        engine::FileUtils::instance().setSearchPaths({dir.path().string() + "/", VELUNE_DREAMS_FIXTURES});
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        engine::Director::instance().tick(0);
    }
    void TearDown() override {
        testsupport::forgetContentAndFolders();
        engine::Clock::useWall();
    }

    void writeFile(const std::string& name, const std::string& text) {
        const std::string path = dir.file(name);
        engine::makeDirectories(path.substr(0, path.rfind('/')));
        ASSERT_TRUE(engine::writeFileAtomically(path, text));
    }
    // Game frames of `step` seconds on the manual clock, adding up to `seconds`.
    void run(double seconds, float step = 0.05f) {
        for (double left = seconds; left > 1e-9; left -= step) {
            engine::Clock::advance(step);
            engine::Director::instance().tick(step);
        }
    }

    testsupport::TempDir dir;
    engine::RefPtr<engine::Scene> scene;
};

} // namespace dreamstest
