#pragma once
// A fresh private directory under the system's temporary folder, removed
// with everything in it when the object goes: the writable directory of a
// headless run that was given none, so a script never touches the player's
// own save.

#include <string>

namespace host {

class ScratchDirectory {
public:
    // One with an empty path when the directory cannot be made.
    static ScratchDirectory create();

    ScratchDirectory(ScratchDirectory&& other) noexcept : path_(std::move(other.path_)) { other.path_.clear(); }
    ScratchDirectory& operator=(ScratchDirectory&&) = delete;
    ScratchDirectory(const ScratchDirectory&) = delete;
    ~ScratchDirectory();

    // Ends in '/'.
    const std::string& path() const { return path_; }

private:
    explicit ScratchDirectory(std::string path) : path_(std::move(path)) {}
    std::string path_;
};

} // namespace host
