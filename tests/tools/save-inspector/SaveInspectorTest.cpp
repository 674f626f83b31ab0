/*
 * Checks the save inspector by feeding it settings stores made on the spot and searching the JSON
 * it prints. smallSaveV1() and smallSaveV2() build buffers by hand with few fields set, while one
 * test takes them from the game's own writers. writeStore() puts them in a file under the keys
 * VASD and VASDV2, and run() calls the inspector in this process with string streams for its
 * output and errors. The last test starts the built program instead, for its help and exit codes.
 */
#include "SaveInspector.h"

#include "model/GameData.h"
#include "model/SaveDataBuffer.h"
#include "model/SaveDataWriter.h"

#include "engine/base/FileIO.h"
#include "engine/base/SettingsStore.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {

// Copies the bytes out, since the builder frees its memory when the calling function returns.
SaveBytes finished(flatbuffers::FlatBufferBuilder& builder) {
    return SaveBytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
}

// Leaves out goodsData, recordData and gameRulesData, which the inspector is expected to print as
// null, and plain numbers such as currentCatIndex, which read as 0.
SaveBytes smallSaveV1() {
    flatbuffers::FlatBufferBuilder builder(1024);
    // Strings, vectors and nested tables must be finished before the root table is begun, as
    // FlatBuffers can't build one object inside another.
    const auto version = builder.CreateString("0.1.0");
    const std::vector<savedata::CatData> cats = {savedata::CatData(true, 12, 1766448000.25)};
    const auto catData = builder.CreateVectorOfStructs(cats);
    // Larger than 64 bits can hold, hence stored as text; the inspector must print it digit for
    // digit.
    const auto production = builder.CreateString("1000000000000000000000");
    const auto hairball = savedata::CreateHairballData(builder, 2, production, 3);
    const auto hairballs = builder.CreateVector(std::vector{hairball});
    const auto hold = builder.CreateString("123456789012345678901234567890");
    const auto achievements = builder.CreateVector(std::vector<std::uint8_t>{1, 0, 1});
    savedata::SaveDataBuilder root(builder);
    root.add_version(version);
    root.add_catData(catData);
    root.add_hairballData(hairballs);
    root.add_hairballNum(1);
    const savedata::SettingData setting(true, false, true);
    root.add_settingData(&setting);
    root.add_currentHoldProduction(hold);
    root.add_unlockAchievement(achievements);
    // 0.1 has no exact binary form, so it shows that numbers are printed in short form, not with
    // all the digits of the nearest double.
    root.add_lastADBoostInducementTime(0.1);
    builder.Finish(root.Finish(), kSaveDataFileIdentifier);
    return finished(builder);
}

SaveBytes smallSaveV2() {
    flatbuffers::FlatBufferBuilder builder(1024);
    const auto version = builder.CreateString("0.0.2");
    const auto placement = builder.CreateVector(std::vector<std::int32_t>{0, 3, -1});
    builder.Finish(savedata_v2::CreateSaveDataV2(builder, version, 7, 1, placement), kSaveDataFileIdentifier);
    return finished(builder);
}

class SaveInspector : public ::testing::Test {
protected:
    // Deletes the file of an earlier call, so the store holds the given keys alone; a test that
    // writes a second store with just VASD then sees VASDV2 as missing.
    std::string writeStore(const std::vector<std::pair<std::string, SaveBytes>>& values) {
        const std::string path = dir_.file("settings.store");
        std::filesystem::remove(path);
        auto& store = engine::SettingsStore::instance();
        store.open(path);
        for (const auto& [key, bytes] : values) store.setData(key, bytes);
        store.reset();
        return path;
    }
    // Empties both streams first, so out() and err() hold the text of the latest run only.
    int run(const std::vector<std::string>& args) {
        out_.str({});
        err_.str({});
        return runSaveInspector(args, out_, err_);
    }
    std::string out() const { return out_.str(); }
    std::string err() const { return err_.str(); }

    testsupport::TempDir dir_;
    std::ostringstream out_, err_;
};

TEST_F(SaveInspector, PrintsEveryFieldOfBothBuffers) {
    const std::string store = writeStore({{"VASD", smallSaveV1()}, {"VASDV2", smallSaveV2()}});
    ASSERT_EQ(run({store}), kInspectorOk) << err();
    const std::string json = out();
    // Parts that span several lines check the indentation and line breaks of the JSON as well.
    for (const char* part : {
             R"("VASD": {)", R"("state": "valid")", R"("version": "0.1.0")",
             R"("catData": [
        {
          "isUnlock": true,
          "level": 12,
          "lastSelectTime": 1766448000.25
        }
      ])",
             R"("goodsData": null)", R"("production": "1000000000000000000000")", R"("imageIndex": 3)",
             R"("recordData": null)", R"("isSE": false)", R"("currentCatIndex": 0)",
             R"("currentHoldProduction": "123456789012345678901234567890")", R"("hairballNum": 1)",
             R"("gameRulesData": null)", R"("tutorialStep": 0)", R"("lastADBoostInducementTime": 0.1)",
             R"("VASDV2": {)", R"("version": "0.0.2")", R"("dreamTapHairballCount": 7)", R"("isDreamTapAppear": 1)",
             R"("placementObjectIndex": [
        0,
        3,
        -1
      ])"}) {
        EXPECT_NE(json.find(part), std::string::npos) << part << "\nin\n" << json;
    }
    EXPECT_EQ(err(), "");
}

// Moves on one character after a hit, so overlapping hits count too: "aa" is found twice in "aaa".
std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST_F(SaveInspector, ShowsEverySlotOfAGameSavedByTheGame) {
    GameData game;
    // Index 255 of the hairballs and 31 of the cats are the last slots, so an array cut short
    // would lose these values.
    game.hairballData[255].production.fromString("-123456789012345678901234567890");
    game.catData[31].level = 300;
    game.lastADBoostInducementTime = 1766448000.5;
    ASSERT_EQ(run({writeStore({{"VASD", buildSaveDataV1(game)}, {"VASDV2", buildSaveDataV2(game)}})}), kInspectorOk);
    const std::string json = out();
    EXPECT_EQ(count(json, R"("lastSelectTime")"), 32u);
    EXPECT_EQ(count(json, R"("makeWaitTime")"), 32u);
    EXPECT_EQ(count(json, R"("isOpen")"), 32u);
    // The opening quote keeps "currentHoldProduction" out of the count, so one hit stands for one
    // hairball.
    EXPECT_EQ(count(json, R"("production")"), 256u);
    EXPECT_NE(json.find(R"("production": "-123456789012345678901234567890")"), std::string::npos);
    EXPECT_NE(json.find(R"("level": 300)"), std::string::npos);
    // Not set above: this and the notification and tap count values below come from a fresh
    // GameData.
    EXPECT_NE(json.find(R"("tapHairballNum": 200)"), std::string::npos);
    EXPECT_NE(json.find(R"("lastADBoostInducementTime": 1766448000.5)"), std::string::npos);
    EXPECT_NE(json.find(R"("isNotification": true)"), std::string::npos);
    EXPECT_NE(json.find(R"("tapCount": "0")"), std::string::npos);
}

TEST_F(SaveInspector, TellsWhatIsWrongWithEachBuffer) {
    SaveBytes truncated = smallSaveV1();
    // FlatBuffers are filled from the back, so the lost half holds what was created first, the
    // version text among it, and offsets now point past the end.
    truncated.resize(truncated.size() / 2);
    SaveBytes otherVersion = smallSaveV2();
    // The version text stands as its own string in the buffer: change one byte of it.
    const std::string_view text(reinterpret_cast<const char*>(otherVersion.data()), otherVersion.size());
    // Offset 4 is the last digit, so 0.0.2 becomes 0.0.3; the length stays the same and the buffer
    // is still well formed.
    otherVersion[text.find("0.0.2") + 4] = '3';

    // A damaged buffer is told in its state; the run itself still succeeds.
    ASSERT_EQ(run({writeStore({{"VASD", truncated}, {"VASDV2", otherVersion}})}), kInspectorOk);
    EXPECT_NE(out().find(R"("state": "not a valid buffer of its schema",)"), std::string::npos) << out();
    EXPECT_NE(out().find(R"("state": "of another version")"), std::string::npos) << out();
    EXPECT_NE(out().find(R"("version": "0.0.3")"), std::string::npos) << out();
    EXPECT_EQ(out().find(R"("catData")"), std::string::npos) << "no fields of an unverified buffer";

    ASSERT_EQ(run({writeStore({{"VASD", {1, 2}}})}), kInspectorOk);
    EXPECT_NE(out().find(R"("state": "shorter than 4 bytes")"), std::string::npos) << out();
    EXPECT_NE(out().find(R"("VASDV2": {
    "state": "missing"
  })"),
              std::string::npos)
        << out();
}

TEST_F(SaveInspector, WritesRawBytesOfThePresentBuffers) {
    const SaveBytes v1 = smallSaveV1();
    const std::string store = writeStore({{"VASD", v1}});
    // Neither folder exists yet, so the inspector has to create both levels.
    const std::string raw = dir_.file("raw/out");
    ASSERT_EQ(run({"--raw", raw, store}), kInspectorOk) << err();
    EXPECT_EQ(engine::readBinaryFile(raw + "/VASD.bin"), v1);
    EXPECT_FALSE(std::filesystem::exists(raw + "/VASDV2.bin"));
}

TEST_F(SaveInspector, RejectsBadArgumentsAndStoresWithoutTouchingThem) {
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string message;
    };
    const std::string garbage = dir_.file("garbage.store");
    std::ofstream(garbage) << "not a settings store\n";
    const std::vector<Case> cases = {
        {{}, kInspectorUsageError, "no store file given"},
        {{"--frobnicate", "x"}, kInspectorUsageError, "unknown option --frobnicate"},
        {{"a", "b"}, kInspectorUsageError, "only one store file"},
        {{"x", "--raw"}, kInspectorUsageError, "--raw needs a directory"},
        {{dir_.file("absent.store")}, kInspectorStoreError, "no store file at"},
        {{garbage}, kInspectorStoreError, "is not a readable settings store"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.args), c.code) << c.message;
        EXPECT_NE(err().find(c.message), std::string::npos) << err();
        EXPECT_EQ(out(), "");
    }
    EXPECT_EQ(engine::readTextFile(garbage), "not a settings store\n");
    // The one entry is garbage.store, so looking for absent.store did not create it either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), 1) << "nothing kept aside";
}

TEST_F(SaveInspector, NoCopyIsWrittenSoALinkPlantedWhereOneWentIsNeverFollowed) {
    const std::string store = writeStore({{"VASD", smallSaveV1()}});
    // A private copy once went to a folder named by the process id: a link
    // planted there would have been written through.
    const auto planted = std::filesystem::temp_directory_path() / ("velune-save-inspector-" + std::to_string(::getpid()));
    std::filesystem::create_directories(planted);
    std::ofstream(dir_.file("victim")) << "keep me";
    std::filesystem::create_symlink(dir_.file("victim"), planted / "store");
    EXPECT_EQ(run({store}), kInspectorOk) << err();
    EXPECT_EQ(engine::readTextFile(dir_.file("victim")), "keep me");
    EXPECT_TRUE(std::filesystem::is_symlink(planted / "store"));
    // Lies outside dir_, so it needs its own removal; remove_all deletes the link itself, not the
    // file it points to.
    std::filesystem::remove_all(planted);
}

TEST_F(SaveInspector, ProgramShowsHelpAndExitsWithTheCodeOfTheRun) {
    const std::string output = dir_.file("help.txt");
    const std::string program = VELUNE_SAVE_INSPECTOR;
    EXPECT_EQ(std::system((program + " --help >" + output).c_str()), 0);
    EXPECT_NE(engine::readTextFile(output)->find("Usage: velune-save-inspector"), std::string::npos);
    // std::system returns a wait status, not the exit code, so it has to be unpacked below.
    const int status = std::system((program + " " + dir_.file("absent") + " 2>" + output).c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kInspectorStoreError);
}

} // namespace
