/*
 * Finds the parts of a parameter file and walks its entry records for a loader. The lookups start
 * at the document's root element and give null when the document has none, so callers test one
 * pointer. loadRecords starts at firstRecord, checks each index before the loader sees it, and
 * stops at the first failure, so records loaded before it stay loaded.
 */
#include "ui/MenuParamFile.h"

#include "common/Common.h"
#include "util/SimpleXmlParser.h"

#include "engine/base/Log.h"

namespace menus {

std::string paramFile(const std::string& name) { return "setting/" + Common::getLanguageStr() + "/" + name; }

const tinyxml2::XMLElement* dictRecord(const util::SimpleXmlParser& parser) {
    const tinyxml2::XMLElement* root = parser.getDocument().RootElement();
    return root ? root->FirstChildElement("dict") : nullptr;
}

SecretTexts readSecretTexts(const tinyxml2::XMLElement* dict) {
    using util::SimpleXmlParser;
    return {SimpleXmlParser::getString(dict, "secretDisplayName", ""),
            SimpleXmlParser::getString(dict, "secretPrice", ""),
            SimpleXmlParser::getString(dict, "secretExplanation", "")};
}

const tinyxml2::XMLElement* firstRecord(const util::SimpleXmlParser& parser) {
    const tinyxml2::XMLElement* root = parser.getDocument().RootElement();
    return root ? root->FirstChildElement("filter") : nullptr;
}

bool loadRecords(const util::SimpleXmlParser& parser, const std::string& file, int needed, EntryNoun noun,
                 const RecordLoader& load) {
    int records = 0;
    // `records` counts positions, not indexes. With 3 needed, a fourth record is never read; with
    // two in the file the loop ends at 2 and the check below fails.
    for (const auto* record = firstRecord(parser); record && records < needed;
         record = record->NextSiblingElement(), ++records) {
        const int index = util::SimpleXmlParser::getInt(record, "index", 0);
        const std::string where = file + ": record " + std::to_string(records);
        if (index < 0 || index >= needed) {
            engine::logError(where + " has index " + std::to_string(index) + ", outside the " + noun.many);
            return false;
        }
        // Nothing is logged here: the loader gets `where` to report its own failure.
        if (!load(record, index, where)) return false;
    }
    // Entries are read by index, so every entry needs its record.
    if (records < needed) {
        engine::logError(file + ": " + std::to_string(records) + " " + noun.one + " records, " +
                         std::to_string(needed) + " needed");
        return false;
    }
    return true;
}

} // namespace menus
