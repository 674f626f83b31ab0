#include "engine/base/FileIO.h"

#include "engine/base/Log.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

std::string errnoText() { return std::strerror(errno); }

// write may take fewer bytes than asked, so the loop goes on from where it stopped. On false,
// errno is still set for the caller; empty data skips the loop and is still synced.
bool writeAllAndSync(int fd, std::string_view data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return ::fsync(fd) == 0;
}

// A rename or a new file is an entry in its directory, which needs an fsync of its own to last
// through a crash. Failure is ignored, as the file itself is already in place.
void syncDirectoryOf(const std::string& path) {
    const auto dir = std::filesystem::path(path).parent_path();
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::optional<std::string> readTextFile(const std::string& path) {
    // O_NONBLOCK: a FIFO planted in a file's place must not hang the open;
    // only regular files are read, so nothing else ever blocks on it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        logError("cannot read " + path + ": " + errnoText());
        return std::nullopt;
    }
    struct stat info {};
    // Problems are collected here rather than returned at once, so that each path reaches the
    // single close below.
    std::string problem;
    if (::fstat(fd, &info) != 0) problem = errnoText();
    else if (!S_ISREG(info.st_mode)) problem = "not a regular file";
    else if (info.st_size > kMaxReadFileBytes) problem = "larger than " + std::to_string(kMaxReadFileBytes) + " bytes";
    std::string text;
    if (problem.empty()) {
        // The size is only a hint for the buffer; reading goes on until read returns 0.
        text.reserve(static_cast<std::size_t>(info.st_size));
        char buffer[65536];
        while (true) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                problem = errnoText();
                break;
            }
            if (n == 0) break;
            text.append(buffer, static_cast<std::size_t>(n));
            // The file may grow while it is read; the bound holds anyway.
            if (text.size() > static_cast<std::size_t>(kMaxReadFileBytes)) {
                problem = "larger than " + std::to_string(kMaxReadFileBytes) + " bytes";
                break;
            }
        }
    }
    ::close(fd);
    if (!problem.empty()) {
        logError("cannot read " + path + ": " + problem);
        return std::nullopt;
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> readBinaryFile(const std::string& path) {
    auto text = readTextFile(path);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

namespace {

constexpr int kMaxTemporaryTries = 100;

// A name no file is likely to have yet: the first try is "path.tmp", the
// next ones add a token that differs per process and per call. Nothing here
// needs to be unguessable: the file is only ever created new (O_EXCL), so a
// file, FIFO or link planted at any of these names costs one more try.
std::string temporaryName(const std::string& path, int attempt) {
    if (attempt == 0) return path + ".tmp";
    static std::atomic<std::uint64_t> calls{0};
    std::uint64_t x = (static_cast<std::uint64_t>(::getpid()) << 32) ^ calls.fetch_add(1) ^
                      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // splitmix64's finaliser spreads the bits over the token.
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    x ^= x >> 31;
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string token;
    for (int i = 0; i < 8; ++i, x /= 36) token += kDigits[x % 36];
    return path + "." + token + ".tmp";
}

// Creates a new temporary file beside path; never opens one that exists.
int createTemporaryBeside(const std::string& path, std::string& temporary) {
    for (int attempt = 0; attempt < kMaxTemporaryTries; ++attempt) {
        temporary = temporaryName(path, attempt);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

bool writeFileAtomically(const std::string& path, std::string_view data, Flush flush) {
    std::string temporary;
    const int fd = createTemporaryBeside(path, temporary);
    if (fd < 0) {
        logError("cannot write " + path + ": no temporary file beside it (" + errnoText() + ")");
        return false;
    }
    const bool written = writeAllAndSync(fd, data);
    const std::string writeError = written ? "" : errnoText();
    ::close(fd);
    if (!written) {
        logError("cannot write " + temporary + ": " + writeError);
        ::unlink(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        logError("cannot replace " + path + ": " + errnoText());
        ::unlink(temporary.c_str());
        return false;
    }
    if (flush == Flush::kContentAndName) syncDirectoryOf(path);
    return true;
}

bool appendToFile(const std::string& path, std::string_view text) {
    // O_NONBLOCK: a FIFO with no reader fails to open (ENXIO) instead of
    // waiting for one; on a regular file it changes nothing.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    for (std::size_t at = 0; ok && at < text.size();) {
        const ssize_t n = ::write(fd, text.data() + at, text.size() - at);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) at += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return ok;
}

bool writeOutputFile(const std::string& path, std::string_view data) {
    struct stat info {};
    // lstat looks at a link itself, not at its target. When it fails, as for a new file, the write
    // goes on and reports any real trouble.
    if (::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        logError("cannot write " + path + ": it exists and is not a regular file (a device, link or folder is "
                 "never replaced)");
        return false;
    }
    return writeFileAtomically(path, data);
}

namespace {

constexpr int kMaxNameTries = 1000;

std::string numberedName(const std::string& stem, const std::string& suffix, int n) {
    return n == 1 ? stem + suffix : stem + "-" + std::to_string(n) + suffix;
}

// A rename that fails (EEXIST) instead of replacing what is at `to`. The one
// call of the engine that is Linux's own (renameat2).
bool renameWithoutReplacing(const std::string& from, const std::string& to) {
#ifdef __EMSCRIPTEN__
    // The browser has no renameat2; its files belong to this one thread, so
    // nothing can take the name between the look and the move.
    struct stat existing;
    if (::lstat(to.c_str(), &existing) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
#else
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
#endif
}

} // namespace

std::string moveToUnusedName(const std::string& path, const std::string& stem, const std::string& suffix,
                             std::string& error) {
    for (int n = 1; n <= kMaxNameTries; ++n) {
        const std::string target = numberedName(stem, suffix, n);
        if (renameWithoutReplacing(path, target)) return target;
        if (errno == EEXIST) continue;
        error = errnoText();
        return {};
    }
    error = "no free name after " + std::to_string(kMaxNameTries) + " tries";
    return {};
}

std::string writeToUnusedName(const std::string& stem, const std::string& suffix, std::string_view data,
                              std::string& error) {
    for (int n = 1; n <= kMaxNameTries; ++n) {
        const std::string target = numberedName(stem, suffix, n);
        // O_EXCL makes the open fail on an existing name, so the file removed after a failed write
        // is one this call created.
        const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) {
            error = errnoText();
            return {};
        }
        const bool written = writeAllAndSync(fd, data);
        if (!written) error = errnoText();
        ::close(fd);
        if (!written) {
            std::remove(target.c_str());
            return {};
        }
        syncDirectoryOf(target);
        return target;
    }
    error = "no free name after " + std::to_string(kMaxNameTries) + " tries";
    return {};
}

std::optional<FileStamp> stampOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return FileStamp{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                     static_cast<std::int64_t>(info.st_size),
                     static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

LinkResult linkFile(const std::string& existing, const std::string& newName, std::string& error) {
    if (::linkat(AT_FDCWD, existing.c_str(), AT_FDCWD, newName.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return LinkResult::kLinked;
    }
    if (errno == EEXIST) return LinkResult::kNameTaken;
    error = errnoText();
    return LinkResult::kCannot;
}

bool makeDirectories(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // create_directories returns false when the directory was there already, so the check
    // afterwards decides.
    return std::filesystem::is_directory(path, error);
}

std::string timestampForFileName(std::int64_t secondsSinceEpoch) {
    const std::time_t t = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char buffer[32];
    // Fixed widths make the names sort by time; 0 gives 19700101-000000.
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &utc);
    return buffer;
}

} // namespace engine
