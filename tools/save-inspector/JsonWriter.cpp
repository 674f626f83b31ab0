/*
 * Streams JSON straight to the output, keeping only a stack of open brackets and a flag for a key
 * awaiting its value. Each value first passes through beforeValue, which places commas and line
 * breaks. Calls must nest properly, as nothing here checks them.
 */
#include "JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

void JsonWriter::newLine() {
    out_ << '\n';
    for (std::size_t i = 0; i < levels_.size(); ++i) out_ << "  ";
}

void JsonWriter::beforeValue() {
    // A value after its key stays on that line; the key has already placed the comma.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (levels_.empty()) return;
    if (!levels_.back().isEmpty) out_ << ',';
    levels_.back().isEmpty = false;
    newLine();
}

void JsonWriter::open(char bracket) {
    beforeValue();
    out_ << bracket;
    levels_.push_back({});
}

void JsonWriter::close(char bracket) {
    // Read before the level is popped; an empty pair stays together as "{}".
    const bool wasEmpty = levels_.back().isEmpty;
    levels_.pop_back();
    if (!wasEmpty) newLine();
    out_ << bracket;
    if (levels_.empty()) out_ << '\n';
}

void JsonWriter::beginObject() { open('{'); }
void JsonWriter::endObject() { close('}'); }
void JsonWriter::beginArray() { open('['); }
void JsonWriter::endArray() { close(']'); }

void JsonWriter::key(std::string_view name) {
    string(name);
    out_ << ": ";
    afterKey_ = true;
}

void JsonWriter::string(std::string_view text) {
    beforeValue();
    out_ << '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out_ << '\\' << c;
        } else if (byte < 0x20 || byte >= 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out_ << escaped;
        } else {
            out_ << c;
        }
    }
    out_ << '"';
}

void JsonWriter::boolean(bool value) {
    beforeValue();
    out_ << (value ? "true" : "false");
}

void JsonWriter::integer(std::int64_t value) {
    beforeValue();
    out_ << value;
}

void JsonWriter::number(double value) {
    // string calls beforeValue itself, so these cases must return before the call below.
    if (std::isnan(value)) return string("nan");
    if (std::isinf(value)) return string(value > 0 ? "inf" : "-inf");
    beforeValue();
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    out_ << std::string_view(text, static_cast<std::size_t>(end - text));
}

void JsonWriter::null() {
    beforeValue();
    out_ << "null";
}
