// Damaged saves, thousands of them: bits flipped, bytes overwritten, cut
// short or stretched. None may crash or trip the sanitizers; each one either
// loads (repaired, with its bytes kept, when it held values out of range)
// or starts a new game with its bytes kept for recovery.

#include "SaveTest.h"

#include "support/LogCapture.h"

#include <fstream>
#include <random>

namespace {

constexpr int kDamagedBuffers = 3000;

SaveBytes damage(SaveBytes bytes, std::mt19937& random) {
    const auto at = [&](std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size - 1)(random); };
    switch (random() % 4) {
    case 0:  // a few flipped bits
        for (int n = 1 + static_cast<int>(random() % 8); n > 0; --n) bytes[at(bytes.size())] ^= 1u << (random() % 8);
        break;
    case 1:  // a run of bytes overwritten
        for (std::size_t i = at(bytes.size()), n = 1 + random() % 64; n > 0 && i < bytes.size(); --n, ++i) {
            bytes[i] = static_cast<std::uint8_t>(random());
        }
        break;
    case 2:  // cut short
        bytes.resize(at(bytes.size()));
        break;
    default:  // stray bytes appended, with one flip
        bytes.resize(bytes.size() + 1 + random() % 32, static_cast<std::uint8_t>(random()));
        bytes[at(bytes.size())] ^= 0x10;
        break;
    }
    return bytes;
}

SaveBytes readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    SaveBytes bytes(std::filesystem::file_size(path));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// The kept files go to memory when it can: a thousand synced writes to a
// disk would make up most of the run.
class SaveCorruption : public savetest::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        std::error_code error;
        if (std::filesystem::is_directory("/dev/shm", error)) {
            memoryDir_ = "/dev/shm/velune-save-corruption-" + std::to_string(std::random_device()());
            std::filesystem::create_directories(memoryDir_, error);
            if (!error) engine::FileUtils::instance().setWritablePath(memoryDir_.string());
        }
    }
    void TearDown() override {
        std::error_code ignored;
        if (!memoryDir_.empty()) std::filesystem::remove_all(memoryDir_, ignored);
        SaveTest::TearDown();
    }
    std::filesystem::path memoryDir_;
};

TEST_F(SaveCorruption, EveryDamagedSaveLoadsOrIsKeptBesideANewGame) {
    savetest::fillEverySavedField(data());
    const SaveBytes v1 = buildSaveDataV1(data());
    const SaveBytes v2 = buildSaveDataV2(data());
    testsupport::LogCapture quiet;
    std::mt19937 random(4242);
    int loaded = 0;
    int repaired = 0;
    for (int n = 0; n < kDamagedBuffers; ++n) {
        const SaveBytes damaged = damage(v1, random);
        store().reset();
        storeV1(damaged);
        storeV2(damage(v2, random));
        loadGameDataAtLaunch();

        const auto kept = keptFiles();
        if (resetSaveCount() == 0) {
            ++loaded;
            ASSERT_LE(kept.size(), 1u) << n;
            if (!kept.empty()) {
                ++repaired;
                EXPECT_EQ(readBytes(kept[0]), damaged) << n;
            }
            EXPECT_TRUE(getCatData(0).isUnlock) << n;
            EXPECT_TRUE(getCurrentCatData().isUnlock) << n;
            EXPECT_GE(getCatData(0).level, 1) << n;
        } else {
            ASSERT_EQ(kept.size(), damaged.empty() ? 0u : 1u) << n;
            if (!kept.empty()) {
                EXPECT_EQ(readBytes(kept[0]), damaged) << n;
            }
            EXPECT_EQ(getCatData(0).level, 1) << n;
        }
        for (const auto& file : kept) std::filesystem::remove(file);
        // Whatever was loaded saves and loads again.
        saveGameData();
        ASSERT_TRUE(loadGameDataV1()) << n;
        ASSERT_TRUE(loadGameDataV2()) << n;
        data() = GameData();
    }
    // Most damage lands in the data of a verified buffer; some loads, some not.
    EXPECT_GT(loaded, 0);
    EXPECT_LT(loaded, kDamagedBuffers);
    EXPECT_GT(repaired, 0) << "some damage verifies but needs repair";
}

} // namespace
