// The bytes of the two save buffers: what is stored, what is left out, and
// which buffers a reader accepts.

#include "SaveTest.h"

#include "model/SaveDataReader.h"

#include <cstring>
#include <string_view>

namespace {

using savetest::SaveTest;

const flatbuffers::Table& asTable(const void* table) { return *static_cast<const flatbuffers::Table*>(table); }

std::string_view identifierOf(const SaveBytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()) + 4, 4};
}

// A V1 buffer holding a version text and whatever addFields adds.
template <typename AddFields> SaveBytes handBuiltV1(std::string_view version, AddFields addFields) {
    flatbuffers::FlatBufferBuilder builder;
    const auto text = builder.CreateString(version.data(), version.size());
    const auto extra = addFields(builder);
    savedata::SaveDataBuilder root(builder);
    root.add_version(text);
    extra(root);
    builder.Finish(root.Finish(), kSaveDataFileIdentifier);
    return SaveBytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
}

SaveBytes handBuiltV1(std::string_view version) {
    return handBuiltV1(version, [](auto&) { return [](savedata::SaveDataBuilder&) {}; });
}

TEST_F(SaveTest, BothBuffersCarryVasdAndOnlyTheVersionTellsThemApart) {
    const SaveBytes v1 = buildSaveDataV1(data());
    const SaveBytes v2 = buildSaveDataV2(data());
    EXPECT_EQ(identifierOf(v1), "VASD");
    EXPECT_EQ(identifierOf(v2), "VASD");
    EXPECT_EQ(checkSaveBufferV1(v1), SaveBufferProblem::kNone);
    EXPECT_EQ(checkSaveBufferV2(v2), SaveBufferProblem::kNone);
    EXPECT_NE(checkSaveBufferV1(v2), SaveBufferProblem::kNone);
    EXPECT_NE(checkSaveBufferV2(v1), SaveBufferProblem::kNone);
}

TEST_F(SaveTest, ZeroScalarsAreLeftOutWhileStructsListsAndZeroAmountsAreStored) {
    const SaveBytes bytes = buildSaveDataV1(data());
    const auto* root = getSaveDataV1(bytes);
    EXPECT_FALSE(asTable(root).CheckField(savedata::SaveData::VT_HAIRBALLNUM));
    EXPECT_FALSE(asTable(root).CheckField(savedata::SaveData::VT_TUTORIALSTEP));
    EXPECT_FALSE(asTable(root).CheckField(savedata::SaveData::VT_CURRENTCATINDEX));
    EXPECT_FALSE(asTable(root->hairballData()->Get(0)).CheckField(savedata::HairballData::VT_KIND));
    ASSERT_NE(root->currentHoldProduction(), nullptr);
    EXPECT_EQ(root->currentHoldProduction()->string_view(), "0");
    EXPECT_EQ(root->hairballData()->Get(255)->production()->string_view(), "0");
    // A locked cat at level 0 with time 0 is still one of 32 inline structs.
    EXPECT_EQ(root->catData()->size(), 32u);
    EXPECT_EQ(root->goodsData()->size(), 32u);
    EXPECT_EQ(root->storyData()->size(), 32u);
    EXPECT_EQ(root->hairballData()->size(), 256u);
    EXPECT_EQ(root->unlockAchievement()->size(), 50u);
    EXPECT_EQ(getSaveDataV2(buildSaveDataV2(data()))->placementObjectIndex()->size(), 12u);
}

TEST_F(SaveTest, StartDateReadsUnsignedFromItsLow32BitsUntil2106) {
    constexpr std::uint32_t k2040 = 2208988800u;  // 2040-01-01, past the signed 32-bit range
    data().recordData.startDate = k2040;
    EXPECT_EQ(getSaveDataV1(buildSaveDataV1(data()))->recordData()->startDate(), 2208988800LL);

    const struct {
        std::int64_t stored;
        std::uint32_t read;
    } cases[] = {
        {(1LL << 32) + 5, 5},
        {-2085978496LL, k2040},                   // 2040 as older builds wrote it, sign-extended
        {4294967295LL, 4294967295u},              // 2106-02-07, the last date that holds
        {1700000000LL, 1700000000u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const SaveBytes wide = handBuiltV1("0.1.0", [&](flatbuffers::FlatBufferBuilder& builder) {
            const auto record = savedata::CreateRecordData(builder, 0, 0, 0, 0, 0, 0, c.stored);
            return [record](savedata::SaveDataBuilder& root) { root.add_recordData(record); };
        });
        copySaveDataV1(*getSaveDataV1(wide));
        EXPECT_EQ(data().recordData.startDate, c.read);
        EXPECT_EQ(modeltest::text(data().recordData.tapCount), "0") << "an absent amount reads as 0";
    }
}

// A V1 buffer written byte by byte: the version text and a list of one cat
// whose struct starts `shift` bytes past an 8-byte boundary. The verifier
// accepts both; only the aligned one is a buffer the builder could write.
SaveBytes oneCatAt(std::size_t shift) {
    SaveBytes b(64 + shift, 0);
    const auto put32 = [&](std::size_t at, std::uint32_t v) { std::memcpy(&b[at], &v, 4); };
    const auto put16 = [&](std::size_t at, std::uint16_t v) { std::memcpy(&b[at], &v, 2); };
    constexpr std::size_t vtable = 8, table = 16, text = 28;
    put32(0, table);
    std::memcpy(&b[4], "VASD", 4);
    put16(vtable, 8);  // the vtable's size: two fields
    put16(vtable + 2, 12);  // the table's size
    put16(vtable + savedata::SaveData::VT_VERSION, 4);
    put16(vtable + savedata::SaveData::VT_CATDATA, 8);
    put32(table, table - vtable);
    put32(table + 4, text - (table + 4));
    put32(text, 5);
    std::memcpy(&b[text + 4], "0.1.0", 5);
    const std::size_t list = 40 + shift;  // its length; the struct follows at list + 4
    put32(table + 8, static_cast<std::uint32_t>(list - (table + 8)));
    put32(list, 1);
    b[list + 4] = 1;  // isUnlock
    put32(list + 8, 3);  // level
    return b;
}

TEST_F(SaveTest, AListOfStructsOffItsAlignmentIsDamage) {
    const SaveBytes aligned = oneCatAt(4);  // the struct at 48
    ASSERT_EQ(checkSaveBufferV1(aligned), SaveBufferProblem::kNone);
    copySaveDataV1(*getSaveDataV1(aligned));
    EXPECT_EQ(data().catData[0].level, 3);
    EXPECT_EQ(checkSaveBufferV1(oneCatAt(0)), SaveBufferProblem::kUnverifiable) << "the struct at 44";
}

TEST_F(SaveTest, OnlyTheExactVersionTextIsAccepted) {
    EXPECT_EQ(checkSaveBufferV1(handBuiltV1("0.1.0")), SaveBufferProblem::kNone);
    using namespace std::string_view_literals;
    for (const std::string_view version : {"0.1.1"sv, "0.1.0 "sv, "0.1."sv, ""sv, "1.1.0"sv, "0.0.2"sv, "0.1.0\0"sv}) {
        EXPECT_EQ(checkSaveBufferV1(handBuiltV1(version)), SaveBufferProblem::kWrongVersion) << version;
    }
    // No version at all.
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(savedata::SaveDataBuilder(builder).Finish());
    const SaveBytes unnamed(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
    EXPECT_EQ(checkSaveBufferV1(unnamed), SaveBufferProblem::kWrongVersion);
}

TEST_F(SaveTest, ABufferWithOnlyItsVersionLoadsAndKeepsTheRecordsItLacks) {
    savetest::fillEverySavedField(data());
    const GameData before = data();
    storeV1(handBuiltV1("0.1.0"));
    ASSERT_TRUE(loadGameDataV1());
    // Lists, structs and tables that are absent keep their entries ...
    EXPECT_EQ(data().catData[5].level, before.catData[5].level);
    EXPECT_EQ(data().gameRulesData.tapHairballNum, before.gameRulesData.tapHairballNum);
    EXPECT_EQ(data().settingData.isBGM, before.settingData.isBGM);
    EXPECT_EQ(modeltest::text(data().recordData.totalProduction), modeltest::text(before.recordData.totalProduction));
    // ... absent scalars and amounts read as 0, an absent inducement time as now.
    EXPECT_EQ(data().hairballNum, 0);
    EXPECT_EQ(data().tutorialStep, 0);
    EXPECT_EQ(modeltest::text(data().currentHoldProduction), "0");
    EXPECT_EQ(data().lastADBoostInducementTime, modeltest::kStartTime);
}

} // namespace
