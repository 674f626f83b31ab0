#pragma once
// Reads the text of a layout file (docs/layout-format.md) into a
// LayoutDocument. Checks the shape of the file; what the values mean is
// checked when nodes are built.

#include "engine/layout/LayoutDocument.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// How deep node lines may nest in one file, and layouts include each other:
// far past any screen, well short of what the builder's recursion can take.
inline constexpr std::size_t kMaxLayoutDepth = 64;
inline constexpr std::size_t kMaxIncludeDepth = 16;

// Nothing, and one log line "file:line: message", when the text is malformed.
std::optional<LayoutDocument> parseLayout(std::string_view text, std::string_view fileName);

// "file:line: node "name": message", the form of every layout error.
std::string layoutError(std::string_view fileName, int line, std::string_view nodeName, std::string_view message);

} // namespace engine
