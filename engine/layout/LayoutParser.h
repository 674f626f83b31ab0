#pragma once
// Reads the text of a layout file (docs/layout-format.md) into a
// LayoutDocument. Checks the shape of the file; what the values mean is
// checked when nodes are built.

#include "engine/layout/LayoutDocument.h"

#include <optional>
#include <string_view>

namespace engine {

// Nothing, and one log line "file:line: message", when the text is malformed.
std::optional<LayoutDocument> parseLayout(std::string_view text, std::string_view fileName);

// "file:line: node "name": message", the form of every layout error.
std::string layoutError(std::string_view fileName, int line, std::string_view nodeName, std::string_view message);

} // namespace engine
