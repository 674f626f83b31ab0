/*
 * Builds both save buffers from the game data in memory, collects their JSON in a string, and
 * hands the finished text to the file writer in one call.
 */
#include "host/GameDataDump.h"

#include "model/GameData.h"
#include "model/SaveDataBuffer.h"
#include "model/SaveDataJson.h"
#include "model/SaveDataWriter.h"

#include "engine/base/FileIO.h"
#include "engine/base/SettingsStore.h"

#include <sstream>

namespace host {

bool dumpGameData(const std::string& file) {
    std::ostringstream out;
    writeSaveStoreJson(out, engine::SettingsStore::instance().filePath(), buildSaveDataV1(getGameData()),
                       buildSaveDataV2(getGameData()));
    return engine::writeOutputFile(file, out.str()); // logs its own failure
}

} // namespace host
