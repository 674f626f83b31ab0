#include "host/GameDataDump.h"

#include "JsonWriter.h"
#include "SaveInspector.h"

#include "engine/core/FileIO.h"
#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"

#include <filesystem>
#include <sstream>

namespace host {

bool dumpGameData(const std::string& file) {
    const std::string& store = engine::SettingsStore::instance().filePath();
    if (store.empty()) {
        engine::logError("dump: the settings store is not open");
        return false;
    }
    std::ostringstream json;
    std::ostringstream errors;
    std::error_code error;
    if (!std::filesystem::exists(store, error)) {
        // Nothing written yet: a store with no save in it.
        JsonWriter writer(json);
        writer.beginObject();
        writer.string("store", store);
        writer.endObject();
        json << '\n';
    } else if (runSaveInspector({store}, json, errors) != kInspectorOk) {
        engine::logError("dump: " + errors.str());
        return false;
    }
    return engine::writeFileAtomically(file, json.str()); // logs its own failure
}

} // namespace host
