#pragma once
// What may stand where a file is to be written, other than a file: a link
// to another file ("precious", holding "keep me"), a FIFO and a folder,
// planted in a test's folder as link<ext>, fifo<ext> and folder<ext>.

#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace testsupport {

// The names planted; empty when the FIFO could not be made.
inline std::vector<std::string> plantNonFiles(const TempDir& dir, const std::string& extension) {
    std::ofstream(dir.file("precious")) << "keep me";
    std::filesystem::create_symlink(dir.file("precious"), dir.file("link" + extension));
    if (::mkfifo(dir.file("fifo" + extension).c_str(), 0644) != 0) return {};
    std::filesystem::create_directory(dir.file("folder" + extension));
    return {"link" + extension, "fifo" + extension, "folder" + extension};
}

} // namespace testsupport
