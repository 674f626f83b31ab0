/*
 * Writes the save buffers as JSON straight to a stream. Each stored value is checked first, and
 * only one with a sound structure is followed from its root down through the lists, tables and
 * structs. Values appear as stored, without the range repairs that the loader makes, so a damaged
 * number stays visible here.
 */
#include "model/SaveDataJson.h"

#include "common/Common.h"

#include <cstdint>
#include <string>

using engine::JsonWriter;

namespace {

// Keeps an absent string apart from an empty one: the first becomes null, the second \"\".
void text(JsonWriter& json, const char* name, const flatbuffers::String* value) {
    json.key(name);
    if (value) {
        json.string(value->string_view());
    } else {
        json.null();
    }
}

// A vector member as an array (null when absent), each element written by
// writeElement.
template <typename Vector, typename WriteElement>
void array(JsonWriter& json, const char* name, const Vector* vector, WriteElement writeElement) {
    json.key(name);
    if (vector == nullptr) return json.null();
    json.beginArray();
    for (const auto element : *vector) writeElement(element);
    json.endArray();
}

// Cats are structs stored inline in their list, so every member is present and needs no null
// check; the same holds for goods.
void writeCat(JsonWriter& json, const savedata::CatData* cat) {
    json.beginObject();
    json.boolean("isUnlock", cat->isUnlock());
    json.integer("level", cat->level());
    json.number("lastSelectTime", cat->lastSelectTime());
    json.endObject();
}

void writeGoods(JsonWriter& json, const savedata::GoodsData* goods) {
    json.beginObject();
    json.boolean("isUnlock", goods->isUnlock());
    json.integer("level", goods->level());
    json.number("makeStartTime", goods->makeStartTime());
    json.number("makeWaitTime", goods->makeWaitTime());
    json.endObject();
}

// A hairball is a table, not an inline struct, so its production text can be absent and goes
// through text().
void writeHairball(JsonWriter& json, const savedata::HairballData* hairball) {
    json.beginObject();
    json.integer("kind", hairball->kind());
    text(json, "production", hairball->production());
    json.integer("imageIndex", hairball->imageIndex());
    json.endObject();
}

void writeRecord(JsonWriter& json, const savedata::RecordData* record) {
    // The key comes before the null check, so an absent record still shows as a member with the
    // value null.
    json.key("recordData");
    if (record == nullptr) return json.null();
    json.beginObject();
    text(json, "tapCount", record->tapCount());
    text(json, "tapProduction", record->tapProduction());
    text(json, "totalProduction", record->totalProduction());
    text(json, "bestHoldProduction", record->bestHoldProduction());
    text(json, "tapPointPerOne", record->tapPointPerOne());
    text(json, "autoPointPerOne", record->autoPointPerOne());
    // Shown with all its 64 bits, while the loader keeps the low 32 as unsigned: a stored -1 shows
    // as -1 here but loads as 4294967295.
    json.integer("startDate", record->startDate());
    json.endObject();
}

void writeSetting(JsonWriter& json, const savedata::SettingData* setting) {
    json.key("settingData");
    if (setting == nullptr) return json.null();
    json.beginObject();
    json.boolean("isBGM", setting->isBGM());
    json.boolean("isSE", setting->isSE());
    json.boolean("isNotification", setting->isNotification());
    json.endObject();
}

// The rules' tap count toward a dream and its appear flag are not in this struct; they are saved
// in the V2 buffer.
void writeGameRules(JsonWriter& json, const savedata::GameRulesData* rules) {
    json.key("gameRulesData");
    if (rules == nullptr) return json.null();
    json.beginObject();
    json.boolean("isBoost", rules->isBoost());
    json.number("boostElapsedTime", rules->boostElapsedTime());
    json.number("lastTapTime", rules->lastTapTime());
    json.integer("tapHairballNum", rules->tapHairballNum());
    json.number("tapHairballRecoveryStartTime", rules->tapHairballRecoveryStartTime());
    json.boolean("isDreamTimer", rules->isDreamTimer());
    json.number("dreamElapsedTime", rules->dreamElapsedTime());
    json.number("dreamAppearTime", rules->dreamAppearTime());
    json.boolean("isDreamAppearTimeRenew", rules->isDreamAppearTimeRenew());
    json.number("dreamWaitStartTime", rules->dreamWaitStartTime());
    json.endObject();
}

// A buffer whose structure is unsound shows only its state and size; one of
// another version still has a sound structure worth showing.
template <class Root>
void writeBuffer(JsonWriter& json, const std::string& key, const std::optional<SaveBytes>& bytes,
                 SaveBufferProblem problem, const Root* (*root)(const SaveBytes&)) {
    json.key(key);
    json.beginObject();
    json.string("state", describeSaveBufferProblem(problem));
    // An empty stored value and an absent key both have the state \"missing\"; the size tells them
    // apart, as the empty value shows 0 and the absent key shows none.
    if (bytes) json.integer("size", static_cast<std::int64_t>(bytes->size()));
    // Both states are reached only after the structure and the list alignment have passed, which
    // also means that bytes holds a value. In any other state, reading the root could leave the
    // buffer.
    if (problem == SaveBufferProblem::kNone || problem == SaveBufferProblem::kWrongVersion) {
        json.key("data");
        // The type of the root picks the overload, V1 or V2.
        writeSaveDataJson(json, *root(*bytes));
    }
    json.endObject();
}

} // namespace

void writeSaveStoreJson(std::ostream& out, std::string_view storeName, const std::optional<SaveBytes>& v1,
                        const std::optional<SaveBytes>& v2) {
    JsonWriter json(out);
    json.beginObject();
    json.string("store", storeName);
    // The check and the root function must belong to the same format: the check verifies against
    // one schema, and the root is then read by that schema without another test.
    writeBuffer(json, Common::getKeySaveData(), v1, checkSaveBufferV1(v1), &getSaveDataV1);
    writeBuffer(json, Common::getKeySaveDataV2(), v2, checkSaveBufferV2(v2), &getSaveDataV2);
    json.endObject();
}

// The members follow the slot order that SaveDataLayout.cpp asserts; a new field belongs at the
// end in both places.
void writeSaveDataJson(JsonWriter& json, const savedata::SaveData& data) {
    json.beginObject();
    text(json, "version", data.version());
    array(json, "catData", data.catData(), [&](const auto* cat) { writeCat(json, cat); });
    array(json, "goodsData", data.goodsData(), [&](const auto* goods) { writeGoods(json, goods); });
    array(json, "storyData", data.storyData(), [&](const savedata::StoryData* story) {
        json.beginObject();
        json.boolean("isOpen", story->isOpen());
        json.endObject();
    });
    // The whole stored list is written, whatever hairballNum says, so a count that disagrees with
    // the list can be seen.
    array(json, "hairballData", data.hairballData(), [&](const auto* hairball) { writeHairball(json, hairball); });
    writeRecord(json, data.recordData());
    writeSetting(json, data.settingData());
    json.integer("currentCatIndex", data.currentCatIndex());
    text(json, "currentHoldProduction", data.currentHoldProduction());
    // The flags are written as raw bytes. The loader takes any nonzero value as unlocked, so a 2
    // here still counts.
    array(json, "unlockAchievement", data.unlockAchievement(),
                [&](std::uint8_t flag) { json.integer(flag); });
    json.integer("hairballNum", data.hairballNum());
    writeGameRules(json, data.gameRulesData());
    json.number("lastBackgroundTime", data.lastBackgroundTime());
    json.integer("tutorialStep", data.tutorialStep());
    // A 0 here can mean an older save without the field; the loader then puts the current time in
    // its place.
    json.number("lastADBoostInducementTime", data.lastADBoostInducementTime());
    json.endObject();
}

void writeSaveDataJson(JsonWriter& json, const savedata_v2::SaveDataV2& data) {
    json.beginObject();
    text(json, "version", data.version());
    json.integer("dreamTapHairballCount", data.dreamTapHairballCount());
    // Stored as an integer, unlike the V1 flags, so it is written as a number; the loader tests it
    // against 0.
    json.integer("isDreamTapAppear", data.isDreamTapAppear());
    // Positions in the places' object lists, where -1 is nothing chosen. Out-of-range ones are
    // shown too, though the loader resets them to -1.
    array(json, "placementObjectIndex", data.placementObjectIndex(),
                [&](std::int32_t index) { json.integer(index); });
    json.endObject();
}
