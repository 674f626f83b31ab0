// Kills during saves: a child process saves the game over and over, each
// save marking both buffers with the same number, and is killed at a random
// moment. Whatever the moment, the store then holds both buffers of one
// save, never a new first buffer beside an old second one.

#include "SaveTest.h"

#include <random>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kKills = 24;

class KillDuringSave : public savetest::SaveTest {};

[[noreturn]] void saveForever(const std::string& file) {
    engine::SettingsStore::instance().open(file);
    GameData& data = getGameData();
    for (int generation = 1;; ++generation) {
        data.gameRulesData.tapHairballNum = generation % 200;         // in V1
        data.gameRulesData.dreamTapHairballCount = generation % 200;  // in V2
        saveGameData();
    }
}

TEST_F(KillDuringSave, AKilledSaveLeavesBothBuffersOfOneSave) {
    const std::string file = writable_.file("settings.store");
    std::mt19937 random(1717);
    int compared = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        std::filesystem::remove(file);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForever(file);
        ::usleep(2000 + random() % 20000);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        store().reset();
        if (!store().open(file) || !store().hasKey(Common::getKeySaveDataV2())) continue;  // killed before the first save
        data() = GameData();
        ASSERT_TRUE(loadGameDataV1()) << kill;
        ASSERT_TRUE(loadGameDataV2()) << kill;
        EXPECT_EQ(data().gameRulesData.tapHairballNum, data().gameRulesData.dreamTapHairballCount)
            << "kill " << kill << ": the buffers come from different saves";
        ++compared;
    }
    EXPECT_GT(compared, kKills / 2);
}

} // namespace
