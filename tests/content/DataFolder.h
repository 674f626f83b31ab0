#pragma once
// A file of the built data folder, by its name inside it.

#include "support/DataDir.h"

#include <string>

namespace contenttest {

inline std::string dataPath(const std::string& name) { return testsupport::dataDir() + "/" + name; }
// A synthesised sound as the synthesiser made it, before music is encoded
// for the data folder (the build's content/sound-masters, beside data/).
inline std::string soundMasterPath(const std::string& name) {
    return testsupport::dataDir() + "/../content/sound-masters/" + name;
}

} // namespace contenttest
