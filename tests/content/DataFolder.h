#pragma once
// Where the build put the data folder (set by the test run).

#include <cstdlib>
#include <string>

namespace contenttest {

inline std::string dataPath(const std::string& name) {
    const char* dir = std::getenv("VELUNE_DATA_DIR");
    return std::string(dir ? dir : "data") + "/" + name;
}

} // namespace contenttest
