/*
 * Turns property-list XML into a tree of PlistValue and converts the values on reading.
 * parsePlistDictionary lets tinyxml2 build the document and checks the root, then parseDict and
 * parseValue call each other down the nesting. The first failure at any depth fills the shared
 * error text and unwinds as an empty optional, so the caller gets one log line and no partial
 * dictionary.
 */
#include "engine/base/Plist.h"

#include "engine/base/Log.h"

#include <tinyxml2.h>

#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

const char* textOf(const tinyxml2::XMLElement* e) {
    // GetText gives null for an element without text, such as <string/>; it is read as "".
    const char* t = e->GetText();
    return t ? t : "";
}

std::optional<PlistValue> parseValue(const tinyxml2::XMLElement* e, std::string& error);

std::optional<PlistValue> parseDict(const tinyxml2::XMLElement* e, std::string& error) {
    PlistValue::Dict dict;
    // Children are taken in pairs: the body steps from the key to its value, and the loop step
    // then goes on to the next key.
    for (auto* child = e->FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (std::strcmp(child->Name(), "key") != 0) {
            error = "line " + std::to_string(child->GetLineNum()) + ": expected <key>, found <" +
                    child->Name() + ">";
            return std::nullopt;
        }
        const std::string key = textOf(child);
        child = child->NextSiblingElement();
        if (!child) {
            error = "key \"" + key + "\" has no value";
            return std::nullopt;
        }
        auto value = parseValue(child, error);
        if (!value) return std::nullopt;
        // A repeated key keeps its last value.
        dict.insert_or_assign(key, std::move(*value));
    }
    return std::optional<PlistValue>(std::in_place, std::move(dict));
}

std::optional<PlistValue> parseValue(const tinyxml2::XMLElement* e, std::string& error) {
    const std::string_view name = e->Name();
    if (name == "dict") return parseDict(e, error);
    if (name == "array") {
        PlistValue::Array array;
        for (auto* child = e->FirstChildElement(); child; child = child->NextSiblingElement()) {
            auto value = parseValue(child, error);
            if (!value) return std::nullopt;
            array.push_back(std::move(*value));
        }
        return PlistValue(std::move(array));
    }
    if (name == "string" || name == "data" || name == "date") return PlistValue(std::string(textOf(e)));
    // Reads the leading number and never fails: "12px" gives 12, an empty element 0.
    if (name == "integer") return PlistValue(static_cast<std::int64_t>(std::strtoll(textOf(e), nullptr, 10)));
    if (name == "real") return PlistValue(std::strtod(textOf(e), nullptr));
    if (name == "true") return PlistValue(true);
    if (name == "false") return PlistValue(false);
    error = "line " + std::to_string(e->GetLineNum()) + ": unknown element <" + std::string(name) + ">";
    return std::nullopt;
}

} // namespace

std::string PlistValue::asString(std::string_view fallback) const {
    if (auto* s = std::get_if<std::string>(&value_)) return *s;
    if (auto* i = std::get_if<std::int64_t>(&value_)) return std::to_string(*i);
    // to_string writes six decimals, so 0.5 becomes "0.500000".
    if (auto* d = std::get_if<double>(&value_)) return std::to_string(*d);
    if (auto* b = std::get_if<bool>(&value_)) return *b ? "true" : "false";
    return std::string(fallback);
}

std::int64_t PlistValue::asInt(std::int64_t fallback) const {
    if (auto* i = std::get_if<std::int64_t>(&value_)) return *i;
    // The fraction is dropped towards zero: 2.9 gives 2 and -2.9 gives -2.
    if (auto* d = std::get_if<double>(&value_)) return static_cast<std::int64_t>(*d);
    if (auto* b = std::get_if<bool>(&value_)) return *b ? 1 : 0;
    // A string never gives the fallback; one without a leading number reads as 0.
    if (auto* s = std::get_if<std::string>(&value_)) return std::strtoll(s->c_str(), nullptr, 10);
    return fallback;
}

// Unlike asInt, a boolean gives the fallback here.
double PlistValue::asDouble(double fallback) const {
    if (auto* d = std::get_if<double>(&value_)) return *d;
    if (auto* i = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*i);
    if (auto* s = std::get_if<std::string>(&value_)) return std::strtod(s->c_str(), nullptr);
    return fallback;
}

bool PlistValue::asBool(bool fallback) const {
    if (auto* b = std::get_if<bool>(&value_)) return *b;
    if (auto* i = std::get_if<std::int64_t>(&value_)) return *i != 0;
    // Just these two exact texts are true; any other string, "YES" included, is false and not the
    // fallback. A real gives the fallback.
    if (auto* s = std::get_if<std::string>(&value_)) return *s == "true" || *s == "1";
    return fallback;
}

const PlistValue* PlistValue::find(std::string_view key) const {
    const Dict* dict = asDict();
    if (!dict) return nullptr;
    // The map's std::less<> allows a lookup by string_view without building a string. The pointer
    // returned refers into this value and lasts no longer than the entry.
    const auto it = dict->find(key);
    return it == dict->end() ? nullptr : &it->second;
}

std::optional<PlistValue::Dict> parsePlistDictionary(std::string_view xml, std::string_view sourceName) {
    tinyxml2::XMLDocument doc;
    // Failures in this function leave through here, which keeps them to one log line each.
    const auto fail = [&](const std::string& why) {
        logError("property list " + std::string(sourceName) + ": " + why);
        return std::nullopt;
    };
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        return fail(std::string("line ") + std::to_string(doc.ErrorLineNum()) + ": " + doc.ErrorStr());
    }
    const auto* root = doc.RootElement();
    // The <plist> wrapper is optional. An empty one leaves `root` null, which the next check
    // catches.
    if (root && std::strcmp(root->Name(), "plist") == 0) root = root->FirstChildElement();
    if (!root || std::strcmp(root->Name(), "dict") != 0) return fail("the root is not a <dict>");
    std::string error;
    auto value = parseDict(root, error);
    if (!value) return fail(error);
    // parseDict yields a dictionary whenever it succeeds, so asDict is not null here.
    return *value->asDict();
}

} // namespace engine
