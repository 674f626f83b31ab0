#pragma once
// XML property lists: the text dictionaries of the game and the atlas
// descriptions. A value is a string, integer, real, boolean, array or
// dictionary; <data> and <date> are read as their text.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class PlistValue {
public:
    using Array = std::vector<PlistValue>;
    using Dict = std::map<std::string, PlistValue, std::less<>>;

    PlistValue() = default;
    explicit PlistValue(std::string s) : value_(std::move(s)) {}
    explicit PlistValue(std::int64_t i) : value_(i) {}
    explicit PlistValue(double d) : value_(d) {}
    explicit PlistValue(bool b) : value_(b) {}
    explicit PlistValue(Array a) : value_(std::move(a)) {}
    explicit PlistValue(Dict d) : value_(std::move(d)) {}

    bool isString() const { return std::holds_alternative<std::string>(value_); }
    bool isDict() const { return std::holds_alternative<Dict>(value_); }
    bool isArray() const { return std::holds_alternative<Array>(value_); }

    // Conversions are lenient in the way property-list readers are: numbers
    // read from strings and back; a value of another kind gives the fallback.
    std::string asString(std::string_view fallback = "") const;
    std::int64_t asInt(std::int64_t fallback = 0) const;
    double asDouble(double fallback = 0.0) const;
    bool asBool(bool fallback = false) const;
    const Array* asArray() const { return std::get_if<Array>(&value_); }
    const Dict* asDict() const { return std::get_if<Dict>(&value_); }

    // Member of a dictionary value; nullptr when absent or not a dictionary.
    const PlistValue* find(std::string_view key) const;

private:
    std::variant<std::monostate, std::string, std::int64_t, double, bool, Array, Dict> value_;
};

// Parses a property list whose root is a dictionary. On malformed input logs
// one line naming `sourceName` and returns nothing.
std::optional<PlistValue::Dict> parsePlistDictionary(std::string_view xml, std::string_view sourceName);

} // namespace engine
