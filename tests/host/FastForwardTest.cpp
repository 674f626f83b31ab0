// A headless run autosaves by the wall clock, so fast-forwarded play makes
// no save per game minute as a window does. The saves must not have been
// part of the game: the same play, saved every game minute or never, ends
// in the same game, down to the last byte of its save.

#include "host/DesktopServices.h"
#include "host/FrameDrawer.h"
#include "host/HeadlessHost.h"
#include "host/HostOptions.h"
#include "host/HostSession.h"
#include "host/HostSetup.h"
#include "host/ScriptRunner.h"
#include "support/DataDir.h"
#include "support/LaunchedGame.h"
#include "support/TempDir.h"

#include "app/NativeEntryPoints.h"
#include "model/GameData.h"
#include "model/SaveDataWriter.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/core/Director.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>

namespace {

// Taps, a sweep and five minutes of the room on its own.
constexpr const char* kPlay = "frames 2\n"
                              "tap 360 640\n"
                              "advance 0.5\n"
                              "press button_back\n"
                              "advance 0.5\n"
                              "tap 360 640\n"
                              "tap 360 640\n"
                              "advance 2\n"
                              "drag 100 300 600 300 30\n"
                              "advance 300\n"
                              "drag 600 350 100 350 30\n"
                              "advance 2\n";

struct Played {
    int autosaves = 0;
    std::string save; // the game as it is saved on going to the background
};

// The game as it is at the end of kPlay, autosaved every game minute (the
// window's rule) or, on a wall clock that does not move, never.
Played play(bool everyGameMinute) {
    testsupport::TempDir dir; // outlives the game, which may still save as it goes
    testsupport::HostedGameSlate slate;
    const auto parsed = host::parseHostOptions({"--headless", "--data-dir", testsupport::dataDir(), "--writable-dir",
                                                dir.file("save"), "--seed", "7", "--language", "en"});
    host::HostPaths paths;
    if (!parsed.options || !host::resolveHostPaths(*parsed.options, paths) ||
        !host::applyHostSetup(*parsed.options, paths)) {
        ADD_FAILURE() << "no host setup: " << parsed.error;
        return {};
    }
    std::filesystem::create_directories(paths.writableDir);
    host::DesktopServices services({paths.writableDir, false, nullptr, nullptr});
    services.registerHostMethods();
    host::FrameDrawer drawer(services);
    host::HostSession session(nativeCreateApplication(), services);
    Played played;
    int saves = 0;
    session.setBeforeSave([&saves] { ++saves; });
    if (!everyGameMinute) session.autosaveByWallClock([] { return 0.0; });
    engine::Clock::useManual(1'800'000'000.0);
    engine::Director::instance().setFrameSize(host::HeadlessHost::kFrameWidth, host::HeadlessHost::kFrameHeight);
    if (!session.launch()) {
        ADD_FAILURE() << "the game did not launch";
        return {};
    }
    engine::AudioEngine::instance().useNullBackend();
    host::HeadlessHost target(session, drawer, nullptr, dir.path().string());
    std::istringstream script(kPlay);
    const host::ScriptResult result = host::runScript(script, "play", target);
    EXPECT_EQ(result.exitCode, 0) << result.error;
    played.autosaves = saves; // the background's save that follows is the one compared
    session.enterBackground();
    // The hairball slots past the count are what earlier saves left there:
    // no part of the game (a launch reads only up to the count).
    GameData game = getGameData();
    for (int i = std::clamp(game.hairballNum, 0, GameData::kHairballSlotNum); i < GameData::kHairballSlotNum; ++i) {
        game.hairballData[static_cast<std::size_t>(i)] = {};
    }
    const SaveBytes bytes = buildSaveDataV1(game);
    played.save.assign(bytes.begin(), bytes.end());
    return played;
}

TEST(FastForwardTest, PlaySavedEveryGameMinuteOrNeverEndsInTheSameGame) {
    const Played saved = play(true);
    const Played unsaved = play(false);
    EXPECT_EQ(saved.autosaves, 5) << "five game minutes";
    EXPECT_EQ(unsaved.autosaves, 0);
    ASSERT_FALSE(saved.save.empty());
    EXPECT_TRUE(saved.save == unsaved.save) << "the autosaves changed the game";
}

} // namespace
