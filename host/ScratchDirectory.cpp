/*
 * Makes a uniquely named temporary directory and deletes it in the destructor, with an empty path
 * standing for "owns nothing" after a failed creation or a move.
 */
#include "host/ScratchDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace host {

ScratchDirectory ScratchDirectory::create() {
    std::error_code error;
    const auto base = std::filesystem::temp_directory_path(error);
    if (error) return ScratchDirectory("");
    std::string pattern = (base / "velune-headless-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    // mkdtemp overwrites the X characters in place and needs a writable, null-terminated buffer.
    name.push_back('\0');
    if (!::mkdtemp(name.data())) return ScratchDirectory("");
    return ScratchDirectory(std::string(name.data()) + "/");
}

ScratchDirectory::~ScratchDirectory() {
    if (path_.empty()) return;
    std::error_code error;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, error);
}

} // namespace host
