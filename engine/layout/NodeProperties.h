#pragma once
// Typed reading of one node line's properties, remembering which were used
// so that a misspelt property is reported instead of silently ignored.

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/layout/LayoutDocument.h"

#include <set>
#include <string>
#include <string_view>

namespace engine {

class NodeProperties {
public:
    NodeProperties(const LayoutNodeDesc& desc, std::string_view fileName) : desc_(desc), fileName_(fileName) {}

    bool has(std::string_view key) const { return desc_.find(key) != nullptr; }
    // Each gives the default when the property is absent and logs (and
    // turns ok() false) when it is malformed.
    std::string text(std::string_view key, std::string_view fallback = "");
    float number(std::string_view key, float fallback);
    int integer(std::string_view key, int fallback);
    // A whole number that must lie in low..high.
    int integerIn(std::string_view key, int fallback, int low, int high);
    Vec2 pair(std::string_view key, Vec2 fallback);
    Vec2 scale(std::string_view key, Vec2 fallback);
    Color4B color(std::string_view key, Color4B fallback);
    bool flag(std::string_view key, bool fallback);
    // One of the words; the index of the word found.
    int choice(std::string_view key, std::initializer_list<std::string_view> words, int fallback);

    // Logs the error for this node and turns ok() false.
    void fail(std::string_view message);
    // Turns ok() false for an error already logged where it was found.
    void markFailed() { ok_ = false; }
    bool ok() const { return ok_; }
    // Reports the first property nothing asked for; false when there is one.
    bool checkAllUsed();

    const LayoutNodeDesc& desc() const { return desc_; }

private:
    const std::string* raw(std::string_view key);
    void badValue(std::string_view key, std::string_view expected);

    const LayoutNodeDesc& desc_;
    std::string fileName_;
    std::set<std::string, std::less<>> used_;
    bool ok_ = true;
};

} // namespace engine
