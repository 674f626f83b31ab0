#include "host/GameDataDump.h"

#include "JsonWriter.h"
#include "SaveDataJson.h"

#include "app/Common.h"
#include "model/GameData.h"
#include "model/SaveDataBuffer.h"
#include "model/SaveDataWriter.h"

#include "engine/core/FileIO.h"
#include "engine/core/SettingsStore.h"

#include <sstream>

namespace host {
namespace {

template <class Root>
void writeBuffer(JsonWriter& json, const std::string& key, const SaveBytes& bytes, SaveBufferProblem problem,
                 const Root* root) {
    json.key(key);
    json.beginObject();
    json.string("state", describeSaveBufferProblem(problem));
    json.integer("size", static_cast<std::int64_t>(bytes.size()));
    if (problem == SaveBufferProblem::kNone) {
        json.key("data");
        writeSaveDataJson(json, *root);
    }
    json.endObject();
}

} // namespace

bool dumpGameData(const std::string& file) {
    const SaveBytes v1 = buildSaveDataV1(getGameData());
    const SaveBytes v2 = buildSaveDataV2(getGameData());

    std::ostringstream out;
    JsonWriter json(out);
    json.beginObject();
    json.string("store", engine::SettingsStore::instance().filePath());
    writeBuffer(json, Common::getKeySaveData(), v1, checkSaveBufferV1(v1), getSaveDataV1(v1));
    writeBuffer(json, Common::getKeySaveDataV2(), v2, checkSaveBufferV2(v2), getSaveDataV2(v2));
    json.endObject();
    return engine::writeOutputFile(file, out.str()); // logs its own failure
}

} // namespace host
