// host.log takes one line per message, whatever the message holds, and a
// quiet run keeps its information lines there.

#include "host/HostLogRouting.h"

#include "engine/base/FileIO.h"
#include "engine/base/Log.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

// Line breaks and other control characters become visible escapes, while the bytes of UTF-8 text
// pass unchanged. A message with "\r\n" inside therefore can't start what looks like a second
// entry.
TEST(HostLogRouting, EveryMessageStaysOnOneLine) {
    // The text with a NUL is built with its length of 8, since a plain literal would end at the
    // NUL and leave only "nul".
    const struct {
        std::string text, line;
    } cases[] = {
        {"plain text", "plain text"},
        {"two\nlines", "two\\nlines"},
        {"forged\r\n12.000 host: share", "forged\\r\\n12.000 host: share"},
        {std::string("nul\0tab\t", 8), "nul\\x00tab\\t"},
        {"\xe3\x81\xad\xe3\x81\x93", "\xe3\x81\xad\xe3\x81\x93"},
    };
    for (const auto& c : cases) EXPECT_EQ(host::singleLine(c.text), c.line) << c.line;
}

TEST(HostLogRouting, EventLogLinesKeepTextOnOneLine) {
    EXPECT_EQ(host::escapeForLogLine("room\n1.000 reminder 9 shown"), "room\\n1.000 reminder 9 shown");
    // The backslash is doubled as well, so a written backslash differs from an escape. The literal
    // is split after \x01 because the following e would be read as another hex digit.
    EXPECT_EQ(host::escapeForLogLine("a\rb\tc\\d\x01" "e\x7f"), "a\\rb\\tc\\\\d\\x01e\\x7f");
    EXPECT_EQ(host::escapeForLogLine("ねこ cat"), "ねこ cat") << "text itself is kept as written";
}

// Warnings reach both standard error and the file; information lines reach only the file.
TEST(HostLogRouting, AQuietRunWritesInformationOnlyToHostLog) {
    testsupport::TempDir dir;
    const std::string log = (dir.path() / "host.log").string();
    host::routeLogLines(log, false);
    testing::internal::CaptureStderr();
    engine::logInfo("nativeOnLibraryLoad()");
    // A message that begins with "host: " must not be written here, or the file would hold it
    // twice.
    engine::logInfo("host: shown in host.log by its own writer");
    engine::logWarning("sound is off\nsecond line");
    const std::string printed = testing::internal::GetCapturedStderr();
    // Takes the sink away before the temporary directory goes, so later tests do not log into it.
    engine::setLogSink(nullptr);

    // Full equality also proves that neither information line was printed.
    EXPECT_EQ(printed, "velune warning: sound is off\\nsecond line\n");
    const std::string written = engine::readTextFile(log).value_or("");
    EXPECT_NE(written.find(" info: nativeOnLibraryLoad()\n"), std::string::npos) << written;
    EXPECT_NE(written.find(" warning: sound is off\\nsecond line\n"), std::string::npos) << written;
    EXPECT_EQ(written.find("its own writer"), std::string::npos) << written;
}
