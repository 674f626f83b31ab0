/*
 * Holds an exclusive advisory lock on one file for as long as a descriptor stays open. acquire
 * opens and locks the file, then hands the descriptor to the object it returns; a move passes it
 * on, and the destructor closes it, which lets the lock go.
 */
#include "host/WritableDirLock.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace host {

std::optional<WritableDirLock> WritableDirLock::acquire(const std::string& writableDir, std::string& error,
                                                        bool* heldByAGame) {
    // The file name is appended as it is, so writableDir has to end with a slash.
    const std::string path = writableDir + "velune.lock";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // close may change errno, and both the flag and the message below depend on the reason
        // flock gave.
        const int why = errno;
        ::close(fd);
        if (heldByAGame) *heldByAGame = why == EWOULDBLOCK;
        error = why == EWOULDBLOCK ? "the game is running on " + writableDir + " (close it first)"
                                   : "cannot lock " + path + ": " + std::strerror(why);
        return std::nullopt;
    }
    // The process id is for a person looking at the file; the lock is what counts.
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied only once the lock is held, so a process that loses the race leaves the holder's id
    // in place.
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const auto written = ::write(fd, pid.data(), pid.size());
    }
    return WritableDirLock(fd);
}

// -1 marks the source as owning nothing; otherwise its destructor would close the descriptor the
// new object holds.
WritableDirLock::WritableDirLock(WritableDirLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

WritableDirLock::~WritableDirLock() {
    if (fd_ >= 0) ::close(fd_);
}

} // namespace host
