/*
 * Applies taps and gathered hairballs to the shared game record. Taps drive the counters and the
 * dream request; the balance grows only when a hairball is gathered.
 */
#include "model/PlayRecords.h"

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "model/GameData.h"
#include "model/GoodsEffects.h"

#include <algorithm>

namespace {

// total += value, no further than the counters go.
void addCapped(InfInt& total, const InfInt& value) {
    total += value;
    if (GameData::kProductionCountMax < total) total = GameData::kProductionCountMax;
}

}  // namespace

void recordCatTap(int hairballs, bool isDreamIdle) {
    GameData& data = getGameData();
    GameData::GameRulesData& rules = data.gameRulesData;
    rules.lastTapTime = engine::Clock::now();
    if (hairballs == 0) ++data.tutorialHairballEmptyCount;
    int& dreamCount = rules.dreamTapHairballCount;
    dreamCount += hairballs;
    if (dreamCount >= GameData::kDreamTapAppearHairballNum) {
        dreamCount = GameData::kDreamTapAppearHairballNum;
        // A tap that fills the count still made hairballs, so the draw waits for the next empty
        // tap. The count restarts even if the draw fails.
        if (hairballs == 0) {
            dreamCount = 0;
            const float rate = getDreamTapAppearEffectRate();
            // A rate of 25 succeeds on draws up to 0.25. The flag is only ever set here, so a
            // failed draw leaves an earlier request standing.
            if (engine::randomFloat(0.0f, 1.0f) <= rate / 100.0f && isDreamIdle) rules.isDreamTapAppear = true;
        }
    }
    ++data.foregroundTapCount;
    data.recordData.tapCount = std::min(data.recordData.tapCount + 1, GameData::kTapCountMax);
}

void recordGatheredHairball(const InfInt& value, bool isFromTap) {
    GameData& data = getGameData();
    GameData::RecordData& records = data.recordData;
    addCapped(data.currentHoldProduction, value);
    addCapped(records.totalProduction, value);
    // Compared after the addition: balance 90 plus 15 lifts a best of 100 to 105.
    if (records.bestHoldProduction < data.currentHoldProduction) {
        records.bestHoldProduction = std::min(data.currentHoldProduction, GameData::kProductionCountMax);
    }
    if (isFromTap) addCapped(records.tapProduction, value);
}
