#pragma once
// A small streaming writer of indented JSON. Texts are escaped so that the
// output is plain ASCII whatever bytes a damaged save holds.

#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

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
