#include "model/SaveDataReader.h"

#include "model/GameTables.h"
#include "model/GoodsRules.h"
#include "model/Placement.h"
#include "model/StoredAmounts.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Copies entry i of a stored list onto entry i of the record, as far as both go.
template <typename Stored, typename Entries, typename Copy>
void copyEntries(const flatbuffers::Vector<Stored>* stored, Entries& entries, Copy copy) {
    if (stored == nullptr) return;
    const std::size_t n = std::min<std::size_t>(stored->size(), entries.size());
    for (std::size_t i = 0; i < n; ++i) copy(stored->Get(static_cast<flatbuffers::uoffset_t>(i)), entries[i]);
}

// Repairs of a damaged save that still verifies, each named in `fixed`.
class Repairs {
public:
    explicit Repairs(std::string& fixed) : fixed_(fixed) {}

    void note(const std::string& what) { fixed_ += (fixed_.empty() ? "" : ", ") + what; }

    void clampInt(int& value, int low, int high, const std::string& what) {
        if (value >= low && value <= high) return;
        value = std::clamp(value, low, high);
        note(what);
    }

    // A moment the rules subtract from now: finite, after 1970 and before
    // 2106 (past that the day counts of the record would not hold either).
    void moment(double& value, double now, const std::string& what) {
        if (std::isfinite(value) && value >= 0 && value <= kLatestMoment) return;
        value = now;
        note(what);
    }

    // An amount of hairballs: 0 to the game's cap; an absent one is zero.
    InfInt amount(const flatbuffers::String* text, const std::string& what) {
        bool inRange = true;
        InfInt value = readStoredAmount(text, inRange);
        if (!inRange) note(what);
        return value;
    }

    // A value of a known range; not a number reads as its lower end.
    void clampDouble(double& value, double low, double high, const std::string& what) {
        if (value >= low && value <= high) return;
        value = std::isnan(value) ? low : std::clamp(value, low, high);
        note(what);
    }

    // A length of time: finite and no longer than the span of moments.
    void duration(double& value, const std::string& what) {
        if (std::isfinite(value) && value >= 0 && value <= kLatestMoment) return;
        value = std::isfinite(value) && value > 0 ? kLatestMoment : 0.0;
        note(what);
    }

private:
    static constexpr double kLatestMoment = 4294967295.0;  // 2106-02-07, the last unsigned 32-bit second
    std::string& fixed_;
};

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

void copyRecord(const savedata::RecordData& s, GameData::RecordData& r, Repairs& repairs) {
    r.tapCount = repairs.amount(s.tapCount(), "record tapCount");
    r.tapProduction = repairs.amount(s.tapProduction(), "record tapProduction");
    r.totalProduction = repairs.amount(s.totalProduction(), "record totalProduction");
    r.bestHoldProduction = repairs.amount(s.bestHoldProduction(), "record bestHoldProduction");
    r.tapPointPerOne = repairs.amount(s.tapPointPerOne(), "record tapPointPerOne");
    r.autoPointPerOne = repairs.amount(s.autoPointPerOne(), "record autoPointPerOne");
    // Saved as 64 bits, of which the record keeps the low 32, read unsigned:
    // dates stay right until 2106, and a start after 2038 that older
    // builds wrote as a negative number reads back as the date it was.
    r.startDate = static_cast<std::uint32_t>(s.startDate());
}

// The rules run on what a save holds: a verified buffer whose values are
// absurd (a flipped bit does it) is brought into the ranges the room, the
// menus and the rules index and convert with.
void keepRecordInRange(GameData& data, std::string& fixed) {
    Repairs repairs(fixed);
    repairs.clampInt(data.hairballNum, 0, GameData::kHairballSlotNum, "hairballNum");
    for (int i = 0; i < GameData::kCatNum; ++i) {
        GameData::CatData& cat = data.catData[static_cast<std::size_t>(i)];
        const std::string name = "cat " + std::to_string(i);
        repairs.clampInt(cat.level, cat.isUnlock ? 1 : 0, GameData::kCatLevelMax, name + " level");
        repairs.moment(cat.lastSelectTime, 0.0, name + " lastSelectTime");
    }
    GameData::CatData& first = data.catData[0];
    if (!first.isUnlock) {
        first.isUnlock = true;
        first.level = std::max(first.level, 1);
        repairs.note("cat 0 locked");
    }
    if (data.currentCatIndex < 0 || data.currentCatIndex >= GameData::kCatNum ||
        !data.catData[static_cast<std::size_t>(data.currentCatIndex)].isUnlock) {
        data.currentCatIndex = 0;
        repairs.note("currentCatIndex");
    }
    const double now = engine::Clock::now();
    for (int i = 0; i < GameData::kGoodsNum; ++i) {
        GameData::GoodsData& goods = data.goodsData[static_cast<std::size_t>(i)];
        const std::string name = "goods " + std::to_string(i);
        repairs.clampInt(goods.level, 0, GameData::kGoodsLevelMax, name + " level");
        repairs.moment(goods.makeStartTime, now, name + " makeStartTime");
        repairs.clampDouble(goods.makeWaitTime, 0.0, kGoodsMakeTime, name + " makeWaitTime");
    }
    GameData::GameRulesData& rules = data.gameRulesData;
    repairs.clampInt(rules.tapHairballNum, 0, GameData::kTapHairballMax, "tapHairballNum");
    repairs.duration(rules.boostElapsedTime, "boostElapsedTime");
    repairs.moment(rules.lastTapTime, now, "lastTapTime");
    repairs.moment(rules.tapHairballRecoveryStartTime, now, "tapHairballRecoveryStartTime");
    repairs.duration(rules.dreamElapsedTime, "dreamElapsedTime");
    repairs.duration(rules.dreamAppearTime, "dreamAppearTime");
    repairs.moment(rules.dreamWaitStartTime, now, "dreamWaitStartTime");
    repairs.moment(data.lastBackgroundTime, now, "lastBackgroundTime");
    repairs.moment(data.lastADBoostInducementTime, now, "lastADBoostInducementTime");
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

std::string copySaveDataV1(const savedata::SaveData& saved) {
    GameData& data = getGameData();
    std::string fixed;
    Repairs repairs(fixed);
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
    int hairball = 0;
    copyEntries(saved.hairballData(), data.hairballData,
                [&](const savedata::HairballData* s, GameData::HairballData& h) {
                    h.kind = s->kind();
                    h.production = repairs.amount(s->production(), "hairball " + std::to_string(hairball++) + " production");
                    h.imageIndex = s->imageIndex();
                });
    data.hairballNum = saved.hairballNum();
    if (const auto* rules = saved.gameRulesData()) copyRules(*rules, data.gameRulesData);
    if (const auto* record = saved.recordData()) copyRecord(*record, data.recordData, repairs);
    if (const auto* s = saved.settingData()) {
        data.settingData.isBGM = s->isBGM();
        data.settingData.isSE = s->isSE();
        data.settingData.isNotification = s->isNotification();
    }
    data.currentCatIndex = saved.currentCatIndex();
    data.currentHoldProduction = repairs.amount(saved.currentHoldProduction(), "currentHoldProduction");
    copyEntries(saved.unlockAchievement(), data.unlockAchievement,
                [](std::uint8_t flag, bool& unlocked) { unlocked = flag != 0; });
    data.tutorialStep = saved.tutorialStep();
    data.lastBackgroundTime = saved.lastBackgroundTime();
    // Missing from older saves: count the advertisement prompt's wait from now.
    const double lastInducement = saved.lastADBoostInducementTime();
    data.lastADBoostInducementTime = lastInducement > 0 ? lastInducement : engine::Clock::now();
    keepRecordInRange(data, fixed);
    return fixed;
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
