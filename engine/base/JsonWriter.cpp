/*
 * Turns values into indented JSON on a stream, one call at a time. The public calls go through
 * beforeValue(), which alone decides on commas and line breaks from two pieces of state: the stack
 * of open levels and the flag set by key(). Inside an object the caller must give a key before
 * each value, and each begin needs its matching end; nothing here checks either.
 */
#include "engine/base/JsonWriter.h"

#include "engine/base/ControlEscape.h"
#include "engine/base/Utf8.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>

namespace engine {
namespace {

void appendByteEscape(std::string& out, unsigned char byte) {
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
    out += escaped;
}

} // namespace

std::string jsonQuote(std::string_view text) {
    std::string out = "\"";
    for (std::size_t at = 0; at < text.size();) {
        const char ch = text[at];
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x80) {
            const std::size_t length = utf8SequenceLength(text, at);
            // Only the offending byte is escaped and skipped, so a valid sequence that starts
            // right after it is still recognised.
            if (length == 0) {
                appendByteEscape(out, c);
                ++at;
            } else {
                out.append(text.substr(at, length));
                at += length;
            }
            continue;
        }
        if (ch == '"') {
            out += "\\\"";
        } else if (ch == '\\') {
            out += "\\\\";
        } else if (!appendControlEscape(out, c, "\\u00")) {
            out += ch;
        }
        ++at;
    }
    return out + "\"";
}

void JsonWriter::newLine() {
    out_ << '\n';
    for (std::size_t i = 0; i < levels_.size(); ++i) out_ << "  ";
}

// A value after a key stays on the key's line and only uses up the flag. Otherwise it is an array
// element or a key itself, which needs a comma unless it is the first in its level, then a fresh
// line. At the top level nothing is written.
void JsonWriter::beforeValue() {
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

// Needs an open level. The level is popped before newLine(), so the bracket lines up with the line
// that opened it; an empty container stays as {} or [].
void JsonWriter::close(char bracket) {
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
    // The name is written as an ordinary string, so it gets the comma and indentation here, before
    // the flag is set for its value.
    string(name);
    out_ << ": ";
    afterKey_ = true;
}

void JsonWriter::string(std::string_view text) {
    beforeValue();
    out_ << jsonQuote(text);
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

} // namespace engine
