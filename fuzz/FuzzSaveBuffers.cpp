// The two save buffers as the store hands them over: verified, copied into
// the record (and repaired), the record's derived values recomputed, and
// saved again, which must verify.

#include "FuzzTarget.h"

#include "model/GameData.h"
#include "model/Persistence.h"
#include "model/SaveDataBuffer.h"
#include "model/SaveDataReader.h"
#include "model/SaveDataWriter.h"
#include "model/ProgressionRules.h"

#include <cstdlib>

namespace fuzz {

// Builds its seeds with the game's own writers, so mutation starts from well-formed buffers: a new
// game in both formats, then a changed one in the first. The tables are set up before the record
// is reset and written.
std::vector<std::string> generatedSeeds() {
    setUpOnce();
    setUpGameTablesOnce();
    std::vector<std::string> seeds;
    const auto add = [&](const SaveBytes& bytes) { seeds.emplace_back(bytes.begin(), bytes.end()); };
    getGameData() = GameData();
    resetGameData();
    add(buildSaveDataV1(getGameData()));
    add(buildSaveDataV2(getGameData()));
    // Gives each cat a different level, 1 for index 0, 2 for index 1 and so on.
    for (int i = 0; i < GameData::kCatNum; ++i) getGameData().catData[static_cast<std::size_t>(i)] = {.isUnlock = true, .level = i + 1};
    getGameData().hairballNum = 3;
    getGameData().currentCatIndex = 7;
    add(buildSaveDataV1(getGameData()));
    return seeds;
}

} // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::setUpOnce();
    fuzz::setUpGameTablesOnce();
    const SaveBytes bytes(data, data + size);
    // The record is global, so it is cleared to keep one input's result from depending on the
    // input before it.
    getGameData() = GameData();
    // Both formats are tried on the same bytes, and a buffer is read only after its own check
    // passes.
    if (checkSaveBufferV1(bytes) == SaveBufferProblem::kNone) copySaveDataV1(*getSaveDataV1(bytes));
    if (checkSaveBufferV2(bytes) == SaveBufferProblem::kNone) copySaveDataV2(*getSaveDataV2(bytes));
    updateLevelData();
    // Runs even when neither buffer was accepted; the cleared record must then still give buffers
    // that verify.
    if (checkSaveBufferV1(buildSaveDataV1(getGameData())) != SaveBufferProblem::kNone) std::abort();
    if (checkSaveBufferV2(buildSaveDataV2(getGameData())) != SaveBufferProblem::kNone) std::abort();
    return 0;
}
