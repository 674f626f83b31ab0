#include "model/SaveDataReader.h"

#include "model/GameTables.h"
#include "model/Placement.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <string>

namespace {

// An absent amount is zero, like an absent scalar.
InfInt amountOf(const flatbuffers::String* text) {
    InfInt value;
    if (text != nullptr) value.fromString(text->string_view());
    return value;
}

// Copies entry i of a stored list onto entry i of the record, as far as both go.
template <typename Stored, typename Entries, typename Copy>
void copyEntries(const flatbuffers::Vector<Stored>* stored, Entries& entries, Copy copy) {
    if (stored == nullptr) return;
    const std::size_t n = std::min<std::size_t>(stored->size(), entries.size());
    for (std::size_t i = 0; i < n; ++i) copy(stored->Get(static_cast<flatbuffers::uoffset_t>(i)), entries[i]);
}

void copyRules(const savedata::GameRulesData& s, GameData::GameRulesData& r) {
    r.isBoost = s.isBoost();
    r.boostElapsedTime = s.boostElapsedTime();
    r.lastTapTime = s.lastTapTime();
    r.tapHairballNum = s.tapHairballNum();
    r.tapHairballRecoveryStartTime = s.tapHairballRecoveryStartTime();
    r.isDreamTimer = s.isDreamTimer();
    r.dreamElapsedTime = s.dreamElapsedTime();
    r.dreamAppearTime = s.dreamAppearTime();
    r.isDreamAppearTimeRenew = s.isDreamAppearTimeRenew();
    r.dreamWaitStartTime = s.dreamWaitStartTime();
}

void copyRecord(const savedata::RecordData& s, GameData::RecordData& r) {
    r.tapCount = amountOf(s.tapCount());
    r.tapProduction = amountOf(s.tapProduction());
    r.totalProduction = amountOf(s.totalProduction());
    r.bestHoldProduction = amountOf(s.bestHoldProduction());
    r.tapPointPerOne = amountOf(s.tapPointPerOne());
    r.autoPointPerOne = amountOf(s.autoPointPerOne());
    // Saved as 64 bits; the record keeps the low 32.
    r.startDate = static_cast<std::int32_t>(static_cast<std::uint32_t>(s.startDate()));
}

// The room and the menus index tables with these values; a damaged save
// that still verifies must not send them out of their tables.
void keepIndicesInRange(GameData& data) {
    std::string fixed;
    if (data.hairballNum < 0 || data.hairballNum > GameData::kHairballSlotNum) {
        data.hairballNum = std::clamp(data.hairballNum, 0, GameData::kHairballSlotNum);
        fixed += " hairballNum";
    }
    if (data.currentCatIndex < 0 || data.currentCatIndex >= GameData::kCatNum) {
        data.currentCatIndex = 0;
        fixed += " currentCatIndex";
    }
    if (!fixed.empty()) engine::logWarning("saved game: out-of-range" + fixed + " reset to a valid value");
}

// A chosen position must name an object of its place's list; anything else
// (only a damaged save holds it) counts as nothing chosen.
void keepPlacementInLists(GameData& data) {
    bool fixed = false;
    for (int place = 0; place < GameData::kPlacementPlaceNum; ++place) {
        int& index = data.placementObjectIndex[static_cast<std::size_t>(place)];
        if (index == -1 || (index >= 0 && index < kPlacementObjectMax && isExistPlacementObject(place, index))) {
            continue;
        }
        index = -1;
        fixed = true;
    }
    if (fixed) engine::logWarning("saved placement: out-of-range entries reset to nothing chosen");
}

} // namespace

void copySaveDataV1(const savedata::SaveData& saved) {
    GameData& data = getGameData();
    copyEntries(saved.catData(), data.catData, [](const savedata::CatData* s, GameData::CatData& c) {
        c.isUnlock = s->isUnlock();
        c.level = s->level();
        c.lastSelectTime = s->lastSelectTime();
    });
    copyEntries(saved.goodsData(), data.goodsData, [](const savedata::GoodsData* s, GameData::GoodsData& g) {
        g.isUnlock = s->isUnlock();
        g.level = s->level();
        g.makeStartTime = s->makeStartTime();
        g.makeWaitTime = s->makeWaitTime();
    });
    copyEntries(saved.storyData(), data.storyData,
                [](const savedata::StoryData* s, GameData::StoryData& story) { story.isOpen = s->isOpen(); });
    copyEntries(saved.hairballData(), data.hairballData,
                [](const savedata::HairballData* s, GameData::HairballData& h) {
                    h.kind = s->kind();
                    h.production = amountOf(s->production());
                    h.imageIndex = s->imageIndex();
                });
    data.hairballNum = saved.hairballNum();
    if (const auto* rules = saved.gameRulesData()) copyRules(*rules, data.gameRulesData);
    if (const auto* record = saved.recordData()) copyRecord(*record, data.recordData);
    if (const auto* s = saved.settingData()) {
        data.settingData.isBGM = s->isBGM();
        data.settingData.isSE = s->isSE();
        data.settingData.isNotification = s->isNotification();
    }
    data.currentCatIndex = saved.currentCatIndex();
    data.currentHoldProduction = amountOf(saved.currentHoldProduction());
    copyEntries(saved.unlockAchievement(), data.unlockAchievement,
                [](std::uint8_t flag, bool& unlocked) { unlocked = flag != 0; });
    data.tutorialStep = saved.tutorialStep();
    data.lastBackgroundTime = saved.lastBackgroundTime();
    // Missing from older saves: count the advertisement prompt's wait from now.
    const double lastInducement = saved.lastADBoostInducementTime();
    data.lastADBoostInducementTime = lastInducement > 0 ? lastInducement : engine::Clock::now();
    keepIndicesInRange(data);
}

void copySaveDataV2(const savedata_v2::SaveDataV2& saved) {
    GameData& data = getGameData();
    data.gameRulesData.dreamTapHairballCount = saved.dreamTapHairballCount();
    data.gameRulesData.isDreamTapAppear = saved.isDreamTapAppear() != 0;
    copyEntries(saved.placementObjectIndex(), data.placementObjectIndex,
                [](std::int32_t stored, int& index) { index = stored; });
    keepPlacementInLists(data);
    if (data.placementObjectIndex[getPlacementObjectWindowIndex()] == -1) locateGoodsAtPrescribedPlaceAll();
}
