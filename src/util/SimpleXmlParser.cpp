#include "util/SimpleXmlParser.h"

#include "engine/base/FileIO.h"
#include "engine/base/FileUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <cstring>

namespace util {
namespace {

// The text of the field's first child node, or null when the field is
// missing or empty.
const char* fieldValue(const tinyxml2::XMLElement* parent, const char* name) {
    if (parent == nullptr) return nullptr;
    const tinyxml2::XMLElement* field = parent->FirstChildElement(name);
    if (field == nullptr || field->FirstChild() == nullptr) return nullptr;
    return field->FirstChild()->Value();
}

// Decimal conversion of the engine: at most 256 characters are looked at and
// nothing after the seventh place behind the decimal point counts.
double toDouble(const char* text) {
    constexpr std::size_t kMaxLength = 256;
    constexpr std::size_t kFractionDigits = 7;
    char copy[kMaxLength + 1] = {};
    std::strncpy(copy, text, kMaxLength);
    if (char* dot = std::strchr(copy, '.'); dot != nullptr) {
        const auto end = static_cast<std::size_t>(dot - copy) + 1 + kFractionDigits;
        if (end < kMaxLength) copy[end] = '\0';
    }
    return std::strtod(copy, nullptr);
}

} // namespace

SimpleXmlParser::SimpleXmlParser() : tinyxml2::XMLDocument(true, tinyxml2::PRESERVE_WHITESPACE) {}

void SimpleXmlParser::loadXml(std::string_view path) {
    // A missing file is an ordinary answer here (the reader finds no
    // records), so it is looked up quietly.
    const std::string fullPath = engine::FileUtils::instance().fullPathForFilename(path);
    if (fullPath.empty()) return;
    const auto text = engine::readTextFile(fullPath);
    if (!text) return;
    Parse(text->data(), text->size());
}

int SimpleXmlParser::getInt(const tinyxml2::XMLElement* parent, const char* name, int defaultValue) {
    const char* value = fieldValue(parent, name);
    if (value == nullptr) return defaultValue;
    // Like atoi, but a number past the int range stops at its bound
    // instead of being undefined.
    const long long number = std::strtoll(value, nullptr, 10);
    return static_cast<int>(std::clamp<long long>(number, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

float SimpleXmlParser::getFloat(const tinyxml2::XMLElement* parent, const char* name, float defaultValue) {
    const char* value = fieldValue(parent, name);
    if (value == nullptr) return defaultValue;
    const double number = toDouble(value);
    if (std::isnan(number)) return defaultValue;
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(number, -kLargest, kLargest));
}

std::string SimpleXmlParser::getString(const tinyxml2::XMLElement* parent, const char* name,
                                       const std::string& defaultValue) {
    const char* value = fieldValue(parent, name);
    return value ? std::string(value) : defaultValue;
}

} // namespace util
