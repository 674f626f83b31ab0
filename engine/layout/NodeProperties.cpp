/*
 * Reads one node's properties as typed values, with a default for those absent. The readers fetch
 * their text through raw(), which notes the key as asked for, and report malformed values through
 * badValue() and fail(). Once the node's readers have run, checkAllUsed() compares the properties
 * present with the keys noted, so it has to come last.
 */
#include "engine/layout/NodeProperties.h"

#include "engine/base/Log.h"
#include "engine/layout/LayoutParser.h"
#include "engine/layout/LayoutValues.h"

namespace engine {

// The key is noted even when the property is absent. has() does not note it, so a property tested
// with has() alone still counts as unknown.
const std::string* NodeProperties::raw(std::string_view key) {
    used_.emplace(key);
    return desc_.find(key);
}

void NodeProperties::fail(std::string_view message) {
    // Logs just the first error of a node; later ones find ok_ already false. After markFailed()
    // nothing more is logged here either.
    if (ok_) logError(layoutError(fileName_, desc_.line, desc_.name, message));
    ok_ = false;
}

// The key must be present, since the found text is dereferenced for the message.
void NodeProperties::badValue(std::string_view key, std::string_view expected) {
    fail(std::string(key) + "=" + *desc_.find(key) + ": expected " + std::string(expected));
}

std::string NodeProperties::text(std::string_view key, std::string_view fallback) {
    const std::string* v = raw(key);
    return v ? *v : std::string(fallback);
}

float NodeProperties::number(std::string_view key, float fallback) {
    const std::string* v = raw(key);
    // The by-value parameter doubles as the output: the parser leaves it alone on failure, so the
    // default is returned.
    if (v && !parseLayoutNumber(*v, fallback)) badValue(key, "a number");
    return fallback;
}

int NodeProperties::integer(std::string_view key, int fallback) {
    const std::string* v = raw(key);
    if (v && !parseLayoutInt(*v, fallback)) badValue(key, "a whole number");
    return fallback;
}

int NodeProperties::integerIn(std::string_view key, int fallback, int low, int high) {
    const std::string* v = raw(key);
    // Needs its own variable, because a number that parses but lies out of range has already been
    // written. With 1 to 5 allowed and default 2, "9" sets value to 9 and the call returns 2.
    int value = fallback;
    if (v && (!parseLayoutInt(*v, value) || value < low || value > high)) {
        badValue(key, "a whole number from " + std::to_string(low) + " to " + std::to_string(high));
        return fallback;
    }
    return value;
}

Vec2 NodeProperties::pair(std::string_view key, Vec2 fallback) {
    const std::string* v = raw(key);
    if (v && !parseLayoutPair(*v, fallback)) badValue(key, "x,y");
    return fallback;
}

Vec2 NodeProperties::scale(std::string_view key, Vec2 fallback) {
    const std::string* v = raw(key);
    if (v && !parseLayoutScale(*v, fallback)) badValue(key, "s or sx,sy");
    return fallback;
}

Color4B NodeProperties::color(std::string_view key, Color4B fallback) {
    const std::string* v = raw(key);
    if (v && !parseLayoutColor(*v, fallback)) badValue(key, "#rrggbb or #rrggbbaa");
    return fallback;
}

bool NodeProperties::flag(std::string_view key, bool fallback) {
    const std::string* v = raw(key);
    if (v && !parseLayoutBool(*v, fallback)) badValue(key, "true or false");
    return fallback;
}

// The order of the words fixes the result: for "left", "center", "right", the text "right" gives
// 2. Reordering a caller's list changes the meaning of its numbers.
int NodeProperties::choice(std::string_view key, std::initializer_list<std::string_view> words, int fallback) {
    const std::string* v = raw(key);
    if (!v) return fallback;
    int index = 0;
    std::string expected;
    for (std::string_view w : words) {
        if (*v == w) return index;
        // The increment also picks the separator: index is 0 for the first word, which gets no
        // comma.
        expected += (index++ ? ", " : "") + std::string(w);
    }
    badValue(key, "one of " + expected);
    return fallback;
}

bool NodeProperties::checkAllUsed() {
    for (const auto& p : desc_.properties) {
        if (used_.count(p.key) == 0) {
            fail("unknown property \"" + p.key + "\" for a " + desc_.kind);
            return false;
        }
    }
    return ok_;
}

} // namespace engine
