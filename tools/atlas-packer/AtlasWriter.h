#pragma once
// Writes the property list of an atlas (format in docs/atlas-format.md).

#include "ShelfPacker.h"

#include <string>
#include <vector>

struct AtlasFrame {
    std::string name;
    PackRect rect;
};

std::string atlasPropertyList(const std::vector<AtlasFrame>& frames, PackedSize size, const std::string& textureName);
