/*
 * Turns one settings store or exported save into JSON on the output stream. The arguments are
 * parsed first, then exportTextOf decides which reader runs: readExport for the text of an export,
 * readStore for everything else. Both readers hand back the same kind of list, with the VASD
 * buffer first and VASDV2 second, and the JSON step picks them by position. Each failure writes
 * its message to err where it is found, so runSaveInspector only has to choose the exit code.
 */
#include "SaveInspector.h"

#include "common/Common.h"
#include "model/SaveDataJson.h"

#include "model/SaveExport.h"

#include "engine/base/FileIO.h"
#include "engine/base/Log.h"
#include "engine/base/SettingsStore.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view kUsage =
    "Usage: velune-save-inspector [--raw DIR] STORE\n"
    "\n"
    "Prints the saved game held in the settings store file STORE (or in a file\n"
    "made by velune --export-save) as JSON:\n"
    "both save buffers (\"VASD\" and \"VASDV2\"), whether each one is valid, and\n"
    "every field of it. Amounts are shown as the decimal text they are saved as.\n"
    "STORE is never changed.\n"
    "\n"
    "Options:\n"
    "  --raw DIR   also write each buffer's bytes to DIR/VASD.bin and DIR/VASDV2.bin\n"
    "  -h, --help  show this text\n";

// An empty storePath means no store has been named yet, and an empty rawDir means no raw files are
// wanted.
struct Options {
    std::string storePath;
    std::string rawDir;
    bool help = false;
};

// Goes through all words even after --help, so an unknown option next to it is still a usage
// error. A store is required only when help was not asked for.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::ostream& err) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help") {
            options.help = true;
        } else if (arg == "--raw") {
            // Steps on to the directory, so the loop does not take it for the store. Whatever word
            // follows is used, even one that starts with a dash.
            if (++i == args.size()) {
                err << "velune-save-inspector: --raw needs a directory\n";
                return std::nullopt;
            }
            options.rawDir = args[i];
        } else if (arg.starts_with("-")) {
            err << "velune-save-inspector: unknown option " << arg << "\n";
            return std::nullopt;
        } else if (!options.storePath.empty()) {
            err << "velune-save-inspector: only one store file can be inspected at a time\n";
            return std::nullopt;
        } else {
            options.storePath = arg;
        }
    }
    if (!options.help && options.storePath.empty()) {
        err << "velune-save-inspector: no store file given (see --help)\n";
        return std::nullopt;
    }
    return options;
}

using StoredBuffers = std::vector<std::pair<std::string, std::optional<SaveBytes>>>;

// Reads the two buffers from the store's text, bound to no file: nothing is
// copied, moved or written, so the player's file stays as it is and no
// temporary file can be planted or followed.
std::optional<StoredBuffers> readStore(const std::string& path, std::ostream& err) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        err << "velune-save-inspector: no store file at " << path << "\n";
        return std::nullopt;
    }
    engine::setLogSink([](engine::LogLevel, std::string_view) {});  // our own message follows
    const auto text = engine::readTextFile(path);
    engine::setLogSink(nullptr);
    const auto store = text ? engine::SettingsStore::fromText(*text) : std::nullopt;
    if (!store) {
        err << "velune-save-inspector: " << path << " is not a readable settings store\n";
        return std::nullopt;
    }
    // Keeps an entry for a key the store lacks, holding nullopt, so the list has two entries in a
    // fixed order and an absent buffer differs from an empty one.
    StoredBuffers buffers;
    for (const std::string& key : {Common::getKeySaveData(), Common::getKeySaveDataV2()}) {
        buffers.emplace_back(key, store->hasKey(key) ? std::optional(store->getData(key)) : std::nullopt);
    }
    return buffers;
}

// An exported save ("velune --export-save") holds the same two buffers.
std::optional<StoredBuffers> readExport(const std::string& path, const std::string& text, std::ostream& err) {
    std::string error;
    const auto game = readSaveExport(text, error);
    if (!game) {
        err << "velune-save-inspector: " << path << ": " << error << "\n";
        return std::nullopt;
    }
    return StoredBuffers{{Common::getKeySaveData(), game->v1}, {Common::getKeySaveDataV2(), game->v2}};
}

// The first bytes of a regular file, to tell an export from a store.
std::optional<std::string> exportTextOf(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    // Reads the whole file, because readExport parses this same text. A nullopt sends the caller
    // to readStore, which reports a missing file.
    auto text = engine::readTextFile(path);
    if (!text || !looksLikeSaveExport(*text)) return std::nullopt;
    return text;
}

// Writes one file per buffer that is present; an absent buffer gets no file. It stops at the first
// failure, leaving any file already written in place.
bool writeRawBytes(const std::string& dir, const StoredBuffers& buffers, std::ostream& err) {
    if (!engine::makeDirectories(dir)) {
        err << "velune-save-inspector: cannot create " << dir << "\n";
        return false;
    }
    for (const auto& [key, bytes] : buffers) {
        if (!bytes) continue;
        const std::string path = (std::filesystem::path(dir) / (key + ".bin")).string();
        const std::string_view data(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        if (!engine::writeOutputFile(path, data)) {
            err << "velune-save-inspector: cannot write " << path << "\n";
            return false;
        }
    }
    return true;
}

} // namespace

int runSaveInspector(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto options = parseOptions(args, err);
    if (!options) return kInspectorUsageError;
    if (options->help) {
        out << kUsage;
        return kInspectorOk;
    }
    // The export test comes first because readStore would report any text that is not a settings
    // store as unreadable.
    const auto exportText = exportTextOf(options->storePath);
    const auto buffers = exportText ? readExport(options->storePath, *exportText, err) : readStore(options->storePath, err);
    if (!buffers) return kInspectorStoreError;

    // readStore reads "VASD", then "VASDV2".
    writeSaveStoreJson(out, options->storePath, (*buffers)[0].second, (*buffers)[1].second);

    // Runs after the JSON has been written, so a failure here changes the exit code but the JSON
    // is already on out.
    if (!options->rawDir.empty() && !writeRawBytes(options->rawDir, *buffers, err)) return kInspectorStoreError;
    return kInspectorOk;
}
