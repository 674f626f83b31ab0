#pragma once
// The lock a running game holds on its writable directory, so that save
// commands (export, import, restore) never change a store under a game
// that will write it again. The lock is an advisory lock on the file
// "velune.lock": the system drops it when the process ends, however it ends,
// so a lock file left by a crashed game is simply taken over.

#include <optional>
#include <string>

namespace host {

class WritableDirLock {
public:
    // Nothing, with a message in `error`, when another process holds it
    // (`heldByAGame`, if given, then says so) or it cannot be taken.
    static std::optional<WritableDirLock> acquire(const std::string& writableDir, std::string& error,
                                                  bool* heldByAGame = nullptr);

    WritableDirLock(WritableDirLock&& other) noexcept;
    WritableDirLock& operator=(WritableDirLock&&) = delete;
    WritableDirLock(const WritableDirLock&) = delete;
    ~WritableDirLock();

private:
    explicit WritableDirLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

} // namespace host
