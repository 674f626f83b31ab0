#pragma once
// The parameter files of the cat and goods menus ("cat_param.xml",
// "goods_param.xml") share one form: a "dict" of texts, among them those
// shown in place of an entry's own until it is offered, then one record per
// entry, from the first "filter" on, every sibling element whatever its name.
// The records are read by entry index, so each file lists every entry in
// index order.

#include <functional>
#include <string>

namespace tinyxml2 {
class XMLElement;
}
namespace util {
class SimpleXmlParser;
}

namespace menus {

// "setting/<language>/<name>", the language's copy of a parameter file.
std::string paramFile(const std::string& name);

// The first "dict" child of the root; null when there is none.
const tinyxml2::XMLElement* dictRecord(const util::SimpleXmlParser& parser);

// What an entry shows until it is offered.
struct SecretTexts {
    std::string name;
    std::string price;
    std::string explanation;
};
// "secretDisplayName", "secretPrice" and "secretExplanation"; empty when missing.
SecretTexts readSecretTexts(const tinyxml2::XMLElement* dict);

// The first record: the first "filter" child of the root; null when there is none.
const tinyxml2::XMLElement* firstRecord(const util::SimpleXmlParser& parser);

// How the log lines name the entries: "cat" and "cats".
struct EntryNoun {
    const char* one;
    const char* many;
};
// `where` is "<file>: record <position>", for the loader's own log lines.
using RecordLoader = std::function<bool(const tinyxml2::XMLElement* record, int index, const std::string& where)>;

// Hands the first `needed` records with their "index" to `load`, in file
// order. False, stopping there, when a record's index is not an entry's
// (logged), when `load` fails, or when the file has fewer records (logged).
bool loadRecords(const util::SimpleXmlParser& parser, const std::string& file, int needed, EntryNoun noun,
                 const RecordLoader& load);

} // namespace menus
