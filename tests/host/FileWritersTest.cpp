// Every file writer of the game and its tools, against what may stand where
// it writes. Whatever stands at a writer's temporary name (a FIFO, a hard
// link to another file) is never waited on or written into; a FIFO, a
// device or a link at a file the player named is refused with a message and
// a failing exit status. The store and the backups are the game's own files
// and have their own answers (kept aside or followed; another name).
//
// Each write runs in a child process that an alarm ends, so a write that
// blocked would fail the case instead of hanging the test.

#include "SaveFilesFixture.h"

#include "SaveInspector.h"

#include "host/SaveBackups.h"
#include "host/SaveCommands.h"

#include "support/DataDir.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kNow = 1798070400; // 2026-12-24 00:00:00 UTC
constexpr unsigned kSecondsBeforeTheAlarm = 60;

struct Outcome {
    int status = -1; // the exit status; -1 when the child was ended by a signal (the alarm)
    std::string errors;
};

// Runs `write` in a child in `dir`, its standard error kept in a file.
// `write` returns an exit status, or execs a program (the alarm survives exec).
Outcome runGuarded(const fs::path& dir, const std::function<int()>& write) {
    const fs::path errors = dir / "errors.txt";
    const pid_t child = ::fork();
    if (child < 0) return {};
    if (child == 0) {
        const int fd = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::dup2(fd, STDERR_FILENO) < 0 || ::chdir(dir.c_str()) != 0) ::_exit(126);
        ::alarm(kSecondsBeforeTheAlarm);
        ::_exit(write());
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
    }
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

// Replaces the child with the program; 127 when it cannot start.
int execute(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (auto& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    return 127;
}

int playHeadless(const std::string& script) {
    std::ofstream("writes.script") << script << "\n";
    return execute({VELUNE_EXECUTABLE, "--headless", "--script", "writes.script", "--data-dir",
                    testsupport::dataDir(), "--writable-dir", "save", "--seed", "7", "--language", "en"});
}

int saveCommand(const std::string& option, const std::string& file) {
    return execute({VELUNE_EXECUTABLE, option, file, "--writable-dir", "save"});
}

// How a writer answers something other than a file at its target.
enum class AtTarget {
    kRefuses,         // non-zero exit, a message; left as it is
    kIsTheStore,      // a FIFO or device is kept aside and the game starts anew; a link is followed
    kTakesAnotherName // the backups: the next free name, nothing moved
};

struct Writer {
    const char* name;
    const char* target; // below the case's folder
    AtTarget atTarget;
    std::function<int()> write;
};

const std::vector<Writer>& writers() {
    static const std::vector<Writer> all = {
        {"store save", "save/settings.store", AtTarget::kIsTheStore, [] { return playHeadless("background"); }},
        {"save export", "out/game.export", AtTarget::kRefuses,
         [] { return saveCommand("--export-save", "out/game.export"); }},
        {"import install", "save/settings.store", AtTarget::kIsTheStore,
         [] { return saveCommand("--import-save", "carried.export"); }},
        {"backup", "save/backups/store-20261224-000000.store", AtTarget::kTakesAnotherName,
         [] { return host::SaveBackups("save/").keep("save/settings.store", kNow) ? 0 : 1; }},
        {"screenshot", "out/shot.png", AtTarget::kRefuses, [] { return playHeadless("screenshot out/shot.png"); }},
        {"dump", "out/dump.json", AtTarget::kRefuses, [] { return playHeadless("dump out/dump.json"); }},
        {"ui", "out/ui.json", AtTarget::kRefuses, [] { return playHeadless("ui out/ui.json"); }},
        {"previewer output", "out/preview.png", AtTarget::kRefuses,
         [] {
             return execute({VELUNE_LAYOUT_PREVIEW, "cs/common/cat05.csb", "-d", testsupport::dataDir(), "--size",
                             "72x128", "-o", "out/preview.png"});
         }},
        {"inspector raw bytes", "out/raw/VASD.bin", AtTarget::kRefuses,
         [] {
             std::ostringstream out;
             return runSaveInspector({"--raw", "out/raw", "save/settings.store"}, out, std::cerr);
         }},
    };
    return all;
}

enum class Planted { kFifoAtTemporary, kHardLinkAtTemporary, kFifoAtTarget, kLinkAtTarget, kDeviceAtTarget };

struct Plant {
    const char* what;
    Planted kind;
};

constexpr Plant kPlants[] = {
    {"a FIFO at its temporary name", Planted::kFifoAtTemporary},
    {"a hard link to another file at its temporary name", Planted::kHardLinkAtTemporary},
    {"a FIFO at its target", Planted::kFifoAtTarget},
    {"a symbolic link to another file at its target", Planted::kLinkAtTarget},
    {"a device at its target", Planted::kDeviceAtTarget}, // only root may make one
};

class FileWritersTest : public hosttest::SaveFilesTest {
protected:
    // A folder of its own for each writer and each thing planted.
    std::string caseDir_;
    fs::path root() const { return fs::path(caseDir_); }
    std::string precious() const { return caseDir_ + "precious"; }

    // A game in save/, its export beside it, and another file ("precious":
    // another game's store, so that a followed link finds one and a write
    // into it would show).
    void prepare() {
        fs::create_directories(root() / "save/backups");
        fs::create_directories(root() / "out/raw");
        writeStore(storePath(), 1234);
        std::ostringstream out, err;
        ASSERT_EQ(host::exportSave({caseDir_ + "save/", caseDir_, kNow, out, err}, "carried.export"), 0) << err.str();
        writeStore(precious(), 99);
    }
    std::string storePath() const { return caseDir_ + "save/settings.store"; }

    // Plants the thing; false when this machine cannot make it (a device, not as root).
    bool plant(Planted kind, const std::string& target) {
        switch (kind) {
        case Planted::kFifoAtTemporary: return ::mkfifo((target + ".tmp").c_str(), 0644) == 0;
        case Planted::kHardLinkAtTemporary: return ::link(precious().c_str(), (target + ".tmp").c_str()) == 0;
        case Planted::kFifoAtTarget: fs::remove(target); return ::mkfifo(target.c_str(), 0644) == 0;
        case Planted::kLinkAtTarget: fs::remove(target); fs::create_symlink(precious(), target); return true;
        case Planted::kDeviceAtTarget:
            if (::geteuid() != 0) return false;
            fs::remove(target);
            return ::mknod(target.c_str(), S_IFCHR | 0644, ::makedev(1, 3)) == 0; // a null device
        }
        return false;
    }
};

bool atTarget(Planted kind) {
    return kind == Planted::kFifoAtTarget || kind == Planted::kLinkAtTarget || kind == Planted::kDeviceAtTarget;
}

fs::file_type typeOf(const std::string& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type();
}

// Something named like `prefix`* in the folder of `prefix`, of that type.
bool keptAside(const std::string& prefix, fs::file_type type) {
    const fs::path p(prefix);
    for (const auto& entry : fs::directory_iterator(p.parent_path())) {
        if (entry.path().filename().string().starts_with(p.filename().string() + ".unreadable-") &&
            typeOf(entry.path().string()) == type) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST_F(FileWritersTest, EveryWriterLeavesWhatStandsInItsWayAsItWas) {
    for (const Writer& w : writers()) {
        for (const Plant& p : kPlants) {
            SCOPED_TRACE(std::string(w.name) + ", " + p.what);
            caseDir_ = dir() + w.name + " " + std::to_string(static_cast<int>(p.kind)) + "/";
            prepare();
            const std::string target = caseDir_ + w.target;
            const std::string preciousBefore = contentOf(precious());
            if (!plant(p.kind, target)) continue;
            const auto planted = typeOf(atTarget(p.kind) ? target : target + ".tmp");

            const Outcome run = runGuarded(root(), w.write);
            if (run.status == -1) {
                ADD_FAILURE() << "the write blocked until the alarm";
                continue;
            }

            if (!atTarget(p.kind)) {
                EXPECT_EQ(run.status, 0) << run.errors;
                EXPECT_EQ(typeOf(target), fs::file_type::regular);
                // The hard link may go as a killed write's leftover (the backups'
                // tidying): unlinked, the file it shared is untouched all the same.
                if (p.kind == Planted::kFifoAtTemporary) {
                    EXPECT_EQ(typeOf(target + ".tmp"), planted);
                }
                EXPECT_EQ(contentOf(precious()), preciousBefore) << "the hard-linked file is byte-identical";
                continue;
            }
            switch (w.atTarget) {
            case AtTarget::kRefuses:
                EXPECT_NE(run.status, 0);
                EXPECT_NE(run.errors.find("is not a regular file"), std::string::npos) << run.errors;
                EXPECT_EQ(typeOf(target), planted);
                EXPECT_EQ(contentOf(precious()), preciousBefore);
                break;
            case AtTarget::kIsTheStore:
                EXPECT_EQ(run.status, 0) << run.errors;
                if (p.kind == Planted::kLinkAtTarget) {
                    EXPECT_EQ(typeOf(target), fs::file_type::symlink) << "the link stays a link";
                    std::string error;
                    EXPECT_TRUE(host::readStoredGame(precious(), error)) << "and what it names is the store";
                } else {
                    EXPECT_NE(run.errors.find("kept aside"), std::string::npos) << run.errors;
                    EXPECT_TRUE(keptAside(target, planted)) << "moved aside as it is, never opened for writing";
                    EXPECT_EQ(typeOf(target), fs::file_type::regular);
                    EXPECT_EQ(contentOf(precious()), preciousBefore);
                }
                break;
            case AtTarget::kTakesAnotherName:
                EXPECT_EQ(run.status, 0) << run.errors;
                EXPECT_EQ(typeOf(target), planted);
                EXPECT_EQ(typeOf(caseDir_ + "save/backups/store-20261224-000000-2.store"), fs::file_type::regular);
                EXPECT_EQ(contentOf(precious()), preciousBefore);
                break;
            }
        }
    }
}

// The logs a run appends to: a FIFO or a link where one goes is left as it
// is, and the game neither waits on it nor fails for it.
TEST_F(FileWritersTest, TheLogsAreNeverWaitedOnNorWrittenThrough) {
    for (const char* log : {"save/host.log", "save/analytics.jsonl"}) {
        for (const Planted kind : {Planted::kFifoAtTarget, Planted::kLinkAtTarget}) {
            SCOPED_TRACE(std::string(log) + (kind == Planted::kFifoAtTarget ? ", a FIFO" : ", a link"));
            caseDir_ = dir() + std::to_string(static_cast<int>(kind)) + fs::path(log).filename().string() + "/";
            prepare();
            const std::string target = caseDir_ + log;
            const std::string preciousBefore = contentOf(precious());
            ASSERT_TRUE(plant(kind, target));
            const auto planted = typeOf(target);
            const Outcome run = runGuarded(root(), [] { return playHeadless("frames 2\nbackground"); });
            EXPECT_EQ(run.status, 0) << run.errors;
            EXPECT_EQ(typeOf(target), planted);
            EXPECT_EQ(contentOf(precious()), preciousBefore);
        }
    }
}
