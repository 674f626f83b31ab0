#pragma once
// JSON text: the one string escaper of the game and its tools, and a small
// streaming writer of indented JSON.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A JSON string literal, quotes included. Valid UTF-8 stays as it is; quote,
// backslash, \n, \r and \t get their short escapes, other control characters
// and DEL are \u00xx. A byte that is not part of a valid UTF-8 sequence
// (a stray continuation byte, a truncated or overlong sequence, a surrogate,
// anything above U+10FFFF) is \u00xx of its value, so the output is always
// valid JSON and still shows every byte of a damaged text.
std::string jsonQuote(std::string_view text);

class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out) : out_(out) {}

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The name of the next member of the open object.
    void key(std::string_view name);

    void string(std::string_view text);
    void boolean(bool value);
    void integer(std::int64_t value);
    // Finite numbers in the shortest form that reads back exactly;
    // NaN and infinities (possible in a damaged save) as the texts "nan",
    // "inf", "-inf", since JSON has no numbers for them.
    void number(double value);
    void null();

    // A member of the open object: its name, then its value.
    void string(std::string_view name, std::string_view text) {
        key(name);
        string(text);
    }
    void boolean(std::string_view name, bool value) {
        key(name);
        boolean(value);
    }
    void integer(std::string_view name, std::int64_t value) {
        key(name);
        integer(value);
    }
    void number(std::string_view name, double value) {
        key(name);
        number(value);
    }

private:
    void beforeValue();
    void open(char bracket);
    void close(char bracket);
    void newLine();

    struct Level {
        bool isEmpty = true;
    };
    std::ostream& out_;
    std::vector<Level> levels_;
    bool afterKey_ = false;
};

} // namespace engine
