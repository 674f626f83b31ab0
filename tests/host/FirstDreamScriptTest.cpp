// The first dream of a new game, played by the headless script
// first-dream.script on the real game: the balloon is tapped while it waits
// and its hairballs, swept off the floor, end up in the balance.

#include "host/HeadlessGame.h"
#include "host/HeadlessScript.h"
#include "host/HostOptions.h"
#include "host/HostSession.h"
#include "host/HostSetup.h"
#include "host/ScriptRunner.h"
#include "support/DataDir.h"
#include "support/LaunchedGame.h"
#include "support/PlayedEffects.h"
#include "support/TempDir.h"

#include "app/GameImplLayer.h"
#include "app/NativeEntryPoints.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "model/GameData.h"
#include "room/Hairball.h"
#include "room/MainRoomLayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Plays a script line by line against a launched headless game and judges the outcome against a
// snapshot taken on the way. A line that starts with this marker is handled by the test itself and
// never reaches the script parser: it records the room's dream hairballs and the balance at that
// moment. After the last line, the room must hold no such hairballs and the balance must have
// grown by at least their value.
const char* const kCheckpoint = "# checkpoint:";

// Looks through the direct children of the running scene, so a scene must be running; the result
// is null while none of them is a GameImplLayer. The test asks again after the script instead of
// keeping the pointer across commands.
MainRoomLayer* runningRoom() {
    for (const auto& child : engine::Director::instance().getRunningScene()->getChildren()) {
        if (auto* game = dynamic_cast<GameImplLayer*>(child.get())) return game->getRoom();
    }
    return nullptr;
}

struct DreamHairballs {
    int count = 0;
    InfInt value = 0;
};

// Dream hairballs on their way to the floor or lying there.
DreamHairballs dreamHairballsInRoom(MainRoomLayer& room) {
    DreamHairballs found;
    for (const auto& h : room.getHairballPool().getHairballs()) {
        // Hairballs being gathered, or free in the pool, are left out, so a count of zero means
        // nothing is left to sweep.
        if (h->kind != Hairball::kHairballKindDream || h->state == Hairball::kHairballStateGathering ||
            h->state == Hairball::kHairballStateFree) {
            continue;
        }
        ++found.count;
        found.value = found.value + h->value;
    }
    return found;
}

class FirstDreamScriptTest : public ::testing::Test {
protected:
    // As a fixture member it is built before the test body and outlives the body's locals, the
    // game and the temporary folder among them.
    testsupport::HostedGameSlate slate_;
};

TEST_F(FirstDreamScriptTest, TheTappedBalloonsHairballsArePaidIntoTheBalance) {
    testsupport::TempDir dir;
    const auto parsed = host::parseHostOptions({"--headless", "--data-dir", testsupport::dataDir(), "--writable-dir",
                                                dir.file("save"), "--seed", "7", "--language", "en"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    host::HostPaths paths;
    ASSERT_TRUE(host::resolveHostPaths(*parsed.options, paths));
    ASSERT_TRUE(host::applyHostSetup(*parsed.options, paths));
    host::HeadlessGame game(paths.writableDir, dir.path().string());
    ASSERT_TRUE(game.launch());
    auto& audio = engine::AudioEngine::instance().useNullBackend();
    host::HeadlessHost& target = game.target();

    std::ifstream script(std::string(VELUNE_HOST_TESTS) + "first-dream.script");
    // A script that failed to open would give no lines, and the loop below would pass without
    // playing anything.
    ASSERT_TRUE(script);
    std::string line;
    int lineNo = 0;
    DreamHairballs paid;
    InfInt balanceBefore = 0;
    while (std::getline(script, line)) {
        ++lineNo;
        if (line.starts_with(kCheckpoint)) {
            MainRoomLayer* room = runningRoom();
            ASSERT_NE(room, nullptr);
            // A later marker would overwrite this snapshot. With no marker the count stays 0 and
            // the check for more than zero fails.
            paid = dreamHairballsInRoom(*room);
            balanceBefore = getGameData().currentHoldProduction;
            continue;
        }
        const host::ParsedLine parsedLine = host::parseScriptLine(line);
        ASSERT_TRUE(parsedLine.error.empty()) << "first-dream.script:" << lineNo << ": " << parsedLine.error;
        // A line can parse without an error and still hold no command; it is passed over.
        if (parsedLine.command) {
            ASSERT_TRUE(host::runCommand(*parsedLine.command, target)) << "first-dream.script:" << lineNo;
        }
    }

    EXPECT_EQ(testsupport::effectsPlayed(audio, "delusion.wav"), 1) << "the waiting balloon was tapped once";
    EXPECT_EQ(paid.count, getGameData().gameRulesData.dreamHairballNum);
    // Guards the comparison above, which would also hold if both numbers were 0.
    EXPECT_GT(paid.count, 0);
    MainRoomLayer* room = runningRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(dreamHairballsInRoom(*room).count, 0) << "every dream hairball was swept up";
    // A lower bound, so other income after the snapshot does no harm: with 100 in the balance and
    // hairballs worth 30, 130 or more passes.
    EXPECT_GE(getGameData().currentHoldProduction, balanceBefore + paid.value);
    EXPECT_TRUE(std::filesystem::exists(dir.file("first-dream.json")));
}

} // namespace
