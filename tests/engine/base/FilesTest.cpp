/*
 * Exercises the engine's Base64, file and property-list helpers, mostly on real files in temporary
 * folders. The file tests plant FIFOs, links, folders and devices where a plain file is expected,
 * then check the result, the log and that what was planted is unchanged. Calls that could block on
 * a FIFO run in a child process, so that a hang becomes a failed check. FileUtils is one shared
 * instance, so the test that sets its search paths clears them again.
 */
#include "engine/base/Base64.h"
#include "engine/base/FileIO.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Plist.h"

#include "support/FileSizeLimit.h"
#include "support/FinishesInChild.h"
#include "support/LogCapture.h"
#include "support/NonFiles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>

namespace {

TEST(Base64, RoundTripsEveryLengthAndRejectsMalformedText) {
    std::vector<std::uint8_t> bytes;
    // The check comes before the push, so lengths 0 to 9 are tested and each kind of padding turns
    // up at least three times.
    for (int n = 0; n < 10; ++n) {
        const auto text = engine::encodeBase64(bytes);
        EXPECT_EQ(engine::decodeBase64(text), bytes) << text;
        // The values tested fall from 250 to 2 in steps of 31, which covers bytes above and below
        // 128.
        bytes.push_back(static_cast<std::uint8_t>(250 - n * 31));
    }
    EXPECT_EQ(engine::encodeBase64({'M', 'a'}), "TWE=");
    // In order: a length that isn't a multiple of four, padding too early, data after padding,
    // text after a finished group, a character outside the alphabet, bytes above 127 and a control
    // character. All but the first are whole groups of four, so a check of the length alone would
    // let them through.
    for (const char* bad : {"TWE", "T=E=", "TW=A", "TWE=TWE=", "TW*=", "TW\xC3\xA9", "TW\x7F="}) {
        EXPECT_FALSE(engine::decodeBase64(bad)) << bad;
    }
}

TEST(FileUtils, SearchPathsAreTriedInOrderAndReplacedAsAWhole) {
    testsupport::TempDir a, b;
    std::filesystem::create_directories(a.path() / "text");
    std::ofstream(a.file("text/only-a.txt")) << "from a";
    std::ofstream(b.file("shared.txt")) << "from b";
    std::ofstream(a.file("shared.txt")) << "from a";

    auto& files = engine::FileUtils::instance();
    // Both folders hold shared.txt, so the text that comes back tells which one was tried first.
    files.setSearchPaths({a.path().string(), b.path().string()});
    EXPECT_EQ(files.getStringFromFile("shared.txt"), "from a");
    EXPECT_EQ(files.getStringFromFile("text/only-a.txt"), "from a");

    // The new list replaces the old one, so the file that exists only in the first folder can no
    // longer be found and is logged.
    files.setSearchPaths({b.path().string()});
    EXPECT_EQ(files.getStringFromFile("shared.txt"), "from b");
    testsupport::LogCapture log;
    EXPECT_FALSE(files.getStringFromFile("text/only-a.txt"));
    EXPECT_TRUE(log.contains("text/only-a.txt"));
    // The instance outlives this test while the temporary folders don't, so later tests must not
    // inherit these paths.
    files.setSearchPaths({});
}

TEST(FileIO, OnlyRegularFilesAreReadAndAnythingElseIsOneLineAndNothing) {
    testsupport::TempDir dir;
    std::filesystem::create_directory(dir.file("a-directory"));
    // Opening a FIFO for reading normally waits for a writer, so the type has to be known before
    // any read begins.
    ASSERT_EQ(::mkfifo(dir.file("a-fifo").c_str(), 0644), 0);
    // The link leads to a device that never reaches an end; reading until the end would never
    // finish.
    std::filesystem::create_symlink("/dev/zero", dir.file("endless"));
    std::ofstream(dir.file("plain")) << "text";
    std::filesystem::create_symlink(dir.file("plain"), dir.file("link-to-plain"));
    const struct {
        const char* name;
        const char* why;
    } refused[] = {
        {"a-directory", "not a regular file"},
        {"a-fifo", "not a regular file"},
        {"endless", "not a regular file"},
        {"missing", "No such file"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log;
        EXPECT_FALSE(engine::readTextFile(dir.file(c.name)));
        // Exactly one line, which must carry both the full path and the reason.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_TRUE(log.contains(dir.file(c.name)));
        EXPECT_TRUE(log.contains(c.why));
    }
    // What counts is the file at the end of the link, not the link itself.
    EXPECT_EQ(engine::readTextFile(dir.file("link-to-plain")), "text") << "a link to a regular file is read";
}

TEST(FileIO, UnusedNamesNeverReplaceAFile) {
    testsupport::TempDir dir;
    const std::string stem = dir.file("kept");
    std::string error;
    EXPECT_EQ(engine::writeToUnusedName(stem, ".bin", "one", error), stem + ".bin");
    // The plain name is taken, so numbering starts at 2. The move below uses the same numbering
    // and therefore gets 3.
    EXPECT_EQ(engine::writeToUnusedName(stem, ".bin", "two", error), stem + "-2.bin");
    std::ofstream(dir.file("moving")) << "three";
    EXPECT_EQ(engine::moveToUnusedName(dir.file("moving"), stem, ".bin", error), stem + "-3.bin");
    EXPECT_EQ(engine::readTextFile(stem + ".bin"), "one");
    EXPECT_EQ(engine::readTextFile(stem + "-2.bin"), "two");
    EXPECT_EQ(engine::readTextFile(stem + "-3.bin"), "three");
    // A failed move returns an empty name and puts the reason in `error`.
    EXPECT_TRUE(engine::moveToUnusedName(dir.file("absent"), stem, ".bin", error).empty());
    EXPECT_FALSE(error.empty());
}

// Whatever stands where the temporary file of an atomic write would go is
// left exactly as it is: the write takes a fresh name and still succeeds.
TEST(FileIO, AnAtomicWriteNeverOpensWhatStandsAtItsTemporaryName) {
    const struct {
        const char* planted;
        // Receives the path to occupy and a file whose content must survive, which the two link
        // cases point to.
        std::function<void(const std::string& at, const std::string& precious)> plant;
    } cases[] = {
        {"a FIFO", [](const std::string& at, const std::string&) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
        {"a hard link to another file",
         [](const std::string& at, const std::string& precious) { std::filesystem::create_hard_link(precious, at); }},
        {"a symbolic link to another file",
         [](const std::string& at, const std::string& precious) { std::filesystem::create_symlink(precious, at); }},
        {"a folder", [](const std::string& at, const std::string&) { std::filesystem::create_directory(at); }},
        {"a torn temporary file of a killed write",
         [](const std::string& at, const std::string&) { std::ofstream(at) << "half"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.planted);
        testsupport::TempDir dir;
        const std::string target = dir.file("settings.store"), planted = target + ".tmp";
        const std::string precious = dir.file("precious");
        std::ofstream(precious) << "keep me";
        std::ofstream(target) << "old";
        c.plant(planted, precious);
        // symlink_status looks at the link itself, so a link replaced by a regular file would show
        // up as a change of type.
        const auto plantedType = std::filesystem::symlink_status(planted).type();

        // Opening the planted FIFO for writing could wait forever, so the write runs in a child.
        // Its result is then checked on disk, where the parent can see it.
        EXPECT_TRUE(testsupport::finishesInChild([&] { return engine::writeFileAtomically(target, "new"); }))
            << "the write neither blocks nor fails";
        EXPECT_EQ(engine::readTextFile(target), "new");
        // Writing through either kind of link would have changed this file.
        EXPECT_EQ(engine::readTextFile(precious), "keep me") << "the linked file is byte-identical";
        EXPECT_EQ(std::filesystem::symlink_status(planted).type(), plantedType);
        // The three entries are the target, the planted item and the precious file; a leftover
        // temporary file would make four.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3)
            << "no temporary file is left behind";
    }
}

TEST(FileIO, AFailedAtomicWriteLeavesTheOldFileAndNoTemporaryFile) {
    testsupport::TempDir dir;
    const std::string target = dir.file("export.txt");
    std::ofstream(target) << "old";
    {
        testsupport::LogCapture log;
        // The text has 14 characters, so the write must fail partway. The block ends the limit
        // before the old file is checked.
        testsupport::FileSizeLimit full(2); // a full disk
        EXPECT_FALSE(engine::writeFileAtomically(target, "new and longer"));
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_TRUE(log.contains("export.txt"));
    }
    EXPECT_EQ(engine::readTextFile(target), "old");
    // Only the target remains, so the partly written temporary file was removed.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// A file the player named is only ever written over nothing or a regular
// file, never through or over anything else that stands there.
TEST(FileIO, AnOutputIsRefusedWhereSomethingOtherThanAFileStands) {
    testsupport::TempDir dir;
    auto planted = testsupport::plantNonFiles(dir, "");
    // An empty list would let the loop pass without checking anything.
    ASSERT_FALSE(planted.empty());
    // A check that follows links reports this name as absent, and a write through it would create
    // `nowhere`. The link itself has to be examined.
    std::filesystem::create_symlink(dir.file("nowhere"), dir.file("dangling-link"));
    planted.push_back("dangling-link");
    for (const std::string& name : planted) {
        SCOPED_TRACE(name);
        const auto type = std::filesystem::symlink_status(dir.file(name)).type();
        testsupport::LogCapture log;
        // The child shows first that the call returns at all. It is then repeated in this process,
        // where the log capture can count its line.
        EXPECT_TRUE(testsupport::finishesInChild([&] { return !engine::writeOutputFile(dir.file(name), "new"); }));
        EXPECT_FALSE(engine::writeOutputFile(dir.file(name), "new"));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_TRUE(log.contains(dir.file(name) + ": it exists and is not a regular file"));
        EXPECT_EQ(std::filesystem::symlink_status(dir.file(name)).type(), type);
    }
    EXPECT_EQ(engine::readTextFile(dir.file("precious")), "keep me");
    EXPECT_FALSE(std::filesystem::exists(dir.file("nowhere")));

    // Both names share the same bytes on disk, so writing in place would change both. The old text
    // under the other name shows that a new file took over this name.
    std::filesystem::create_hard_link(dir.file("precious"), dir.file("hard-link"));
    EXPECT_TRUE(engine::writeOutputFile(dir.file("hard-link"), "new")) << "a regular file is replaced";
    EXPECT_EQ(engine::readTextFile(dir.file("hard-link")), "new");
    EXPECT_EQ(engine::readTextFile(dir.file("precious")), "keep me") << "its other name keeps the old bytes";
}

// A log is appended to only where a regular file (or nothing) stands: a FIFO
// is not waited on, a link is not written through.
TEST(FileIO, ALogIsAppendedOnlyToARegularFile) {
    testsupport::TempDir dir;
    const auto planted = testsupport::plantNonFiles(dir, ".log");
    ASSERT_FALSE(planted.empty());
    for (const std::string& name : planted) {
        SCOPED_TRACE(name);
        const auto type = std::filesystem::symlink_status(dir.file(name)).type();
        // Opening a FIFO to append could wait for a reader, hence the child.
        EXPECT_TRUE(testsupport::finishesInChild([&] { return !engine::appendToFile(dir.file(name), "line\n"); }));
        EXPECT_EQ(std::filesystem::symlink_status(dir.file(name)).type(), type);
    }
    EXPECT_EQ(engine::readTextFile(dir.file("precious")), "keep me");
    // The first append creates the file and the second adds to its end.
    EXPECT_TRUE(engine::appendToFile(dir.file("plain.log"), "one\n"));
    EXPECT_TRUE(engine::appendToFile(dir.file("plain.log"), "two\n"));
    EXPECT_EQ(engine::readTextFile(dir.file("plain.log")), "one\ntwo\n");
}

TEST(Plist, ReadsTextDictionariesAndNestedValues) {
    const char* xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
  <key>snsTextHome</key><string>I have %s hairballs &amp; a cat</string>
  <key>frames</key><dict>
    <key>kedama01_1.png</key><dict>
      <key>frame</key><string>{{2,2},{40,38}}</string>
      <key>rotated</key><false/>
      <key>size</key><integer>40</integer>
    </dict>
  </dict>
  <key>list</key><array><real>1.5</real><true/></array>
  <key>empty</key><string/>
</dict></plist>)";
    const auto dict = engine::parsePlistDictionary(xml, "strings.xml");
    ASSERT_TRUE(dict);
    // The XML entity is decoded, while the printf directive stays as it is.
    EXPECT_EQ(dict->at("snsTextHome").asString(), "I have %s hairballs & a cat");
    // The fallback "x" must not appear: an empty string element is a value, not a missing one.
    EXPECT_EQ(dict->at("empty").asString("x"), "");
    const auto* frame = dict->at("frames").find("kedama01_1.png");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->find("frame")->asString(), "{{2,2},{40,38}}");
    // The fallback is the opposite of the expected value, so a false that wasn't read as a boolean
    // would be noticed.
    EXPECT_FALSE(frame->find("rotated")->asBool(true));
    EXPECT_EQ(frame->find("size")->asInt(), 40);
    ASSERT_TRUE(dict->at("list").asArray());
    EXPECT_DOUBLE_EQ(dict->at("list").asArray()->at(0).asDouble(), 1.5);
}

TEST(Plist, MalformedInputIsLoggedWithItsName) {
    // The cases are a key without a value, a root that isn't a dictionary, a value without a key,
    // and text that stops before its closing tags.
    for (const char* xml : {"<plist><dict><key>a</key></dict></plist>", "<plist><array/></plist>",
                            "<plist><dict><string>x</string></dict></plist>", "<plist><dict>"}) {
        testsupport::LogCapture log;
        EXPECT_FALSE(engine::parsePlistDictionary(xml, "broken.plist")) << xml;
        EXPECT_TRUE(log.contains("broken.plist")) << xml;
    }
}

} // namespace
