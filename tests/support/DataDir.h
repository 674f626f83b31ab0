#pragma once
// The built data folder: VELUNE_DATA_DIR as the test run sets it, else
// "data" (a test program started by hand in the build folder).

#include <cstdlib>
#include <string>

namespace testsupport {

inline std::string dataDir() {
    const char* dir = std::getenv("VELUNE_DATA_DIR");
    return dir ? dir : "data";
}

} // namespace testsupport
