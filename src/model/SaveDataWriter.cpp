/*
 * Serialises the game record into two FlatBuffers buffers, one for each save schema. FlatBuffers
 * cannot create a string, vector or table while another table is open, so both build functions
 * work from the inside out: they first write the strings, vectors and nested tables, keep the
 * offsets, and only then open the root table and add those offsets to it. The builder owns its
 * memory and frees it on return, so the finished bytes are copied out last.
 */
#include "model/SaveDataWriter.h"

namespace {

// Only the starting size; the builder grows by itself when a save needs more.
constexpr std::size_t kInitialBufferSize = 1024;

using flatbuffers::FlatBufferBuilder;
using flatbuffers::Offset;

// Converts a fixed array into a vector of inline structs. The length is N from the array's type,
// and entry i of the vector is slot i of the record, so locked or unused slots are written too and
// positions keep their meaning.
template <typename Saved, typename Entry, std::size_t N, typename Convert>
auto structVector(FlatBufferBuilder& builder, const std::array<Entry, N>& entries, Convert convert) {
    std::array<Saved, N> saved;
    for (std::size_t i = 0; i < N; ++i) saved[i] = convert(entries[i]);
    return builder.CreateVectorOfStructs(saved.data(), N);
}

// Amounts are stored as text because an InfInt can exceed any built-in integer type.
Offset<flatbuffers::String> amount(FlatBufferBuilder& builder, const InfInt& value) {
    return builder.CreateString(value.toString());
}

// Each hairball holds a string, so it is a table and not an inline struct; the vector therefore
// stores offsets to tables that were finished earlier.
Offset<flatbuffers::Vector<Offset<savedata::HairballData>>> hairballVector(FlatBufferBuilder& builder,
                                                                           const GameData& data) {
    std::vector<Offset<savedata::HairballData>> hairballs;
    hairballs.reserve(data.hairballData.size());
    for (const auto& hairball : data.hairballData) {
        // The string has to be complete before the table builder on the next line opens its table.
        const auto production = amount(builder, hairball.production);
        savedata::HairballDataBuilder table(builder);
        table.add_imageIndex(hairball.imageIndex);
        table.add_production(production);
        table.add_kind(hairball.kind);
        hairballs.push_back(table.Finish());
    }
    return builder.CreateVector(hairballs);
}

// All six amounts are written before the table is opened; moving one of these calls below the
// RecordDataBuilder would nest a string inside an open table, which FlatBuffers asserts against.
Offset<savedata::RecordData> recordTable(FlatBufferBuilder& builder, const GameData::RecordData& record) {
    const auto tapCount = amount(builder, record.tapCount);
    const auto tapProduction = amount(builder, record.tapProduction);
    const auto totalProduction = amount(builder, record.totalProduction);
    const auto bestHoldProduction = amount(builder, record.bestHoldProduction);
    const auto tapPointPerOne = amount(builder, record.tapPointPerOne);
    const auto autoPointPerOne = amount(builder, record.autoPointPerOne);
    savedata::RecordDataBuilder table(builder);
    table.add_tapCount(tapCount);
    table.add_tapProduction(tapProduction);
    table.add_totalProduction(totalProduction);
    table.add_bestHoldProduction(bestHoldProduction);
    table.add_tapPointPerOne(tapPointPerOne);
    table.add_autoPointPerOne(autoPointPerOne);
    table.add_startDate(record.startDate);
    return table.Finish();
}

// The struct's constructor takes its values by position, so this order must follow the schema.
// Numbers and flags convert into each other silently, and a swapped pair could still compile.
savedata::GameRulesData savedRules(const GameData::GameRulesData& r) {
    return savedata::GameRulesData(r.isBoost, r.boostElapsedTime, r.lastTapTime, r.tapHairballNum,
                                   r.tapHairballRecoveryStartTime, r.isDreamTimer, r.dreamElapsedTime,
                                   r.dreamAppearTime, r.isDreamAppearTimeRenew, r.dreamWaitStartTime);
}

// FlatBuffers fills its memory from the end towards the front, so the data begins at
// GetBufferPointer() and not at the start of the allocation.
SaveBytes finish(FlatBufferBuilder& builder) {
    return SaveBytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
}

} // namespace

SaveBytes buildSaveDataV1(const GameData& data) {
    FlatBufferBuilder builder(kInitialBufferSize);
    // The length is passed along, so the text does not have to end in a null character.
    const auto version = builder.CreateString(kSaveDataVersionV1.data(), kSaveDataVersionV1.size());
    const auto cats = structVector<savedata::CatData>(builder, data.catData, [](const GameData::CatData& c) {
        return savedata::CatData(c.isUnlock, c.level, c.lastSelectTime);
    });
    const auto goods = structVector<savedata::GoodsData>(builder, data.goodsData, [](const GameData::GoodsData& g) {
        return savedata::GoodsData(g.isUnlock, g.level, g.makeStartTime, g.makeWaitTime);
    });
    const auto stories = structVector<savedata::StoryData>(
        builder, data.storyData, [](const GameData::StoryData& s) { return savedata::StoryData(s.isOpen); });
    const auto hairballs = hairballVector(builder, data);
    const auto record = recordTable(builder, data.recordData);
    const auto holdProduction = amount(builder, data.currentHoldProduction);
    // Flags are widened to one byte each, exactly 1 or 0, to give the builder a contiguous array.
    std::array<std::uint8_t, GameData::kAchievementNum> achievementBytes;
    for (std::size_t i = 0; i < achievementBytes.size(); ++i) achievementBytes[i] = data.unlockAchievement[i] ? 1 : 0;
    const auto achievements = builder.CreateVector(achievementBytes.data(), achievementBytes.size());

    // Rules and settings are structs, which live inside the root table itself. They are passed by
    // address and copied when added, so they need no offset and may be locals.
    const auto rules = savedRules(data.gameRulesData);
    const auto& s = data.settingData;
    const savedata::SettingData setting(s.isBGM, s.isSE, s.isNotification);
    savedata::SaveDataBuilder root(builder);
    root.add_version(version);
    root.add_catData(cats);
    root.add_goodsData(goods);
    root.add_storyData(stories);
    root.add_hairballData(hairballs);
    // By default FlatBuffers leaves out a scalar equal to its schema default, so a field such as
    // this one may be absent from the bytes; the reader then gets the default.
    root.add_hairballNum(data.hairballNum);
    root.add_gameRulesData(&rules);
    root.add_recordData(record);
    root.add_settingData(&setting);
    root.add_currentCatIndex(data.currentCatIndex);
    root.add_currentHoldProduction(holdProduction);
    root.add_unlockAchievement(achievements);
    root.add_tutorialStep(data.tutorialStep);
    root.add_lastBackgroundTime(data.lastBackgroundTime);
    root.add_lastADBoostInducementTime(data.lastADBoostInducementTime);
    // Finish also places the four-character file identifier right after the root offset, at bytes
    // 4 to 7.
    builder.Finish(root.Finish(), kSaveDataFileIdentifier);
    return finish(builder);
}

SaveBytes buildSaveDataV2(const GameData& data) {
    FlatBufferBuilder builder(kInitialBufferSize);
    const auto version = builder.CreateString(kSaveDataVersionV2.data(), kSaveDataVersionV2.size());
    // Written before the root table opens, for the same nesting reason as in the first buffer.
    const auto placement = builder.CreateVector(data.placementObjectIndex.data(), data.placementObjectIndex.size());
    savedata_v2::SaveDataV2Builder root(builder);
    root.add_version(version);
    root.add_dreamTapHairballCount(data.gameRulesData.dreamTapHairballCount);
    root.add_isDreamTapAppear(data.gameRulesData.isDreamTapAppear ? 1 : 0);
    root.add_placementObjectIndex(placement);
    builder.Finish(root.Finish(), kSaveDataFileIdentifier);
    return finish(builder);
}
