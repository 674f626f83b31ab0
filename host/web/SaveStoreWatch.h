#pragma once
// Notices when the game has written its save: the store file is replaced
// on every save (a new file under the old name), so its identity and time
// change. Cheap enough to ask once a frame.

#include <string>
#include <sys/stat.h>

namespace host {

class SaveStoreWatch {
public:
    explicit SaveStoreWatch(std::string storePath) : path_(std::move(storePath)) { changed(); }

    // True when the file differs from the last time this was asked (also
    // when it appeared or went away).
    bool changed() {
        struct stat now {};
        const bool exists = ::stat(path_.c_str(), &now) == 0;
        const bool differs = exists != exists_ || (exists && (now.st_ino != seen_.st_ino || now.st_size != seen_.st_size ||
                                                              now.st_mtim.tv_sec != seen_.st_mtim.tv_sec ||
                                                              now.st_mtim.tv_nsec != seen_.st_mtim.tv_nsec));
        exists_ = exists;
        seen_ = now;
        return differs;
    }

    const std::string& path() const { return path_; }

private:
    std::string path_;
    bool exists_ = false;
    struct stat seen_ {};
};

} // namespace host
