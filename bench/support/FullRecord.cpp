/*
 * Fills the shared game data with a fixed record, the same on every call: it starts from a default
 * GameData, writes the fields directly, then has the derived values worked out.
 */
#include "support/FullRecord.h"

#include "model/GameData.h"
#include "model/GameTables.h"
#include "model/ProgressionRules.h"

#include <string>

namespace benchsupport {
namespace {

InfInt amount(const std::string& text) {
    InfInt value;
    value.fromString(text);
    return value;
}

}  // namespace

void fillFullRecord() {
    initCalcTable();
    GameData& data = getGameData();
    data = GameData();
    for (auto& cat : data.catData) cat = {.isUnlock = true, .level = 300, .lastSelectTime = 1766448000.5};
    for (auto& goods : data.goodsData) {
        goods.isUnlock = true;
        goods.level = 100;
        goods.makeStartTime = 1766448000.25;
    }
    for (auto& story : data.storyData) story.isOpen = true;
    for (std::size_t i = 0; i < data.hairballData.size(); ++i) {
        // The 27 fixed digits and the three of 100 + i make 30: slot 0 ends in 100, slot 255 in
        // 355, so the amounts differ but keep one length.
        data.hairballData[i] = {.kind = 1, .production = amount("123456789012345678901234567" + std::to_string(100 + i)),
                                .imageIndex = static_cast<int>(i % 12)};
    }
    data.hairballNum = GameData::kHairballSlotNum;
    data.currentHoldProduction = amount("987654321098765432109876543210987654321");
    data.recordData.totalProduction = amount("999999999999999999");
    data.lastADBoostInducementTime = 1766448000.75;
    data.placementObjectIndex = {1, 2, 1, 0, 2, 1, 0, 1, 4, 3, 2, 1};
    // Comes last, since the derived values must follow the levels set above.
    updateLevelData();
}

}  // namespace benchsupport
