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

// Tells `saved` once the first save is on the disk, so that a busy machine
// never has the child killed before it saved at all.
[[noreturn]] void saveForever(const std::string& file, int saved) {
    engine::SettingsStore::instance().open(file);
    GameData& data = getGameData();
    for (int generation = 1;; ++generation) {
        data.gameRulesData.tapHairballNum = generation % 200;         // in V1
        data.gameRulesData.dreamTapHairballCount = generation % 200;  // in V2
        saveGameData();
        if (generation == 1) {
            [[maybe_unused]] const auto told = ::write(saved, "s", 1);
            ::close(saved);
        }
    }
}

TEST_F(KillDuringSave, AKilledSaveLeavesBothBuffersOfOneSave) {
    const std::string file = writable_.file("settings.store");
    std::mt19937 random(1717);
    int compared = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        std::filesystem::remove(file);
        int saved[2];
        ASSERT_EQ(::pipe(saved), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(saved[0]);
            saveForever(file, saved[1]);
        }
        ::close(saved[1]);
        char first = 0;
        [[maybe_unused]] const auto heard = ::read(saved[0], &first, 1);
        ::close(saved[0]);
        ::usleep(random() % 20000);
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
