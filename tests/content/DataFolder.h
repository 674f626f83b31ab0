#pragma once
// A file of the built data folder, by its name inside it.

#include "support/DataDir.h"

#include <string>

namespace contenttest {

inline std::string dataPath(const std::string& name) { return testsupport::dataDir() + "/" + name; }

} // namespace contenttest
