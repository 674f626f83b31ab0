// What a run sets up before the game launches: the content folder is
// refused unless the room can be built from it, and an empty variable names
// no writable directory.

#include "host/HostSetup.h"

#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

namespace {

// Standard error captured while it lives.
class ErrorOutput {
public:
    // Needs text_ to be declared before previous_: members are built in that order, and the new
    // buffer must exist before cerr is pointed at it.
    ErrorOutput() : previous_(std::cerr.rdbuf(text_.rdbuf())) {}
    // Puts the old buffer back before text_ is destroyed; cerr would otherwise keep writing to a
    // buffer that is gone.
    ~ErrorOutput() { std::cerr.rdbuf(previous_); }
    // A copy would put the buffer back a second time, at the wrong moment.
    ErrorOutput(const ErrorOutput&) = delete;
    ErrorOutput& operator=(const ErrorOutput&) = delete;
    std::string str() const { return text_.str(); }

private:
    std::ostringstream text_;
    std::streambuf* previous_;
};

// resolveHostPaths() has to look into the layout, not just find it: an empty file and one with
// other content are both refused.
TEST(HostSetupTest, AContentFolderWhoseRoomLayoutIsMissingOrDamagedIsRefused) {
    const struct {
        const char* what;
        // nullopt writes no file at all, while an empty string writes an empty one; the two give
        // different messages.
        std::optional<std::string> layout;
        // A null message marks the layout that is accepted.
        const char* message;
    } cases[] = {
        {"missing", std::nullopt, "cs/common/main_room_layer.csb is missing"},
        {"empty", "", "main_room_layer.csb is damaged (see the line above); the game cannot start without its room"},
        {"not a layout", "\x7f" "ELF\x02\x01", "main_room_layer.csb is damaged"},
        {"a whole layout", "node root size=720,1280\n", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir dir;
        const auto data = dir.path() / "data";
        std::filesystem::create_directories(data / "cs/common");
        std::filesystem::create_directories(data / "font/mplus");
        // Present in each case, so that the layout is the only thing that differs between them.
        std::ofstream(data / "font/mplus/mplus-1m-regular.ttf") << "a font";
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before the paths are resolved.
        if (c.layout) std::ofstream(data / "cs/common/main_room_layer.csb") << *c.layout;
        host::HostOptions options;
        options.dataDir = data.string();
        options.writableDir = dir.file("save");
        host::HostPaths paths;
        testsupport::LogCapture log;
        ErrorOutput err;
        EXPECT_EQ(host::resolveHostPaths(options, paths), c.message == nullptr);
        if (c.message) {
            EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        }
    }
}

// Either the option or the variable is enough to name a directory, but an empty value of either
// counts as not given.
TEST(HostSetupTest, AnEmptyWritableDirVariableNamesNoDirectory) {
    const char* before = std::getenv("VELUNE_WRITABLE_DIR");
    // Copied into a string, because the pointer from getenv() may no longer hold after setenv() or
    // unsetenv().
    const std::optional<std::string> kept = before ? std::optional<std::string>(before) : std::nullopt;
    const struct {
        std::optional<const char*> variable;
        const char* option;
        bool names;
    } cases[] = {
        {std::nullopt, "", false}, {"", "", false}, {"/somewhere", "", true}, {"", "/given", true},
    };
    for (const auto& c : cases) {
        if (c.variable) {
            ::setenv("VELUNE_WRITABLE_DIR", *c.variable, 1);
        } else {
            ::unsetenv("VELUNE_WRITABLE_DIR");
        }
        host::HostOptions options;
        options.writableDir = c.option;
        EXPECT_EQ(host::namesWritableDir(options), c.names) << c.variable.value_or("(unset)") << " " << c.option;
    }
    // The environment belongs to the whole process, so the earlier state is restored for later
    // tests, including the state of not being set.
    if (kept) {
        ::setenv("VELUNE_WRITABLE_DIR", kept->c_str(), 1);
    } else {
        ::unsetenv("VELUNE_WRITABLE_DIR");
    }
}

} // namespace
