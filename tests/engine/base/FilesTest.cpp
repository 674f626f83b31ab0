/*
 * Checks the helpers that bring files and text into the engine: Base64, the search path lookup,
 * guarded reading and writing, and property lists. The file tests build their inputs in temporary
 * folders. Bad input is expected to give an empty result, often with a log line naming the
 * culprit, so log capture is part of several checks.
 */
#include "engine/base/Base64.h"
#include "engine/base/FileIO.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Plist.h"

#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace {

TEST(Base64, RoundTripsEveryLengthAndRejectsMalformedText) {
    std::vector<std::uint8_t> bytes;
    // The byte is added after the check, so lengths 0 to 9 are tested. That covers each of the
    // three remainders modulo 3, which decide how much padding is written.
    for (int n = 0; n < 10; ++n) {
        const auto text = engine::encodeBase64(bytes);
        EXPECT_EQ(engine::decodeBase64(text), bytes) << text;
        bytes.push_back(static_cast<std::uint8_t>(250 - n * 31));
    }
    // Two bytes fill three characters, so one padding sign completes the group of four.
    EXPECT_EQ(engine::encodeBase64({'M', 'a'}), "TWE=");
    // In turn: missing padding, padding too early, a character after padding, data after a
    // finished group, and a character outside the alphabet.
    for (const char* bad : {"TWE", "T=E=", "TW=A", "TWE=TWE=", "TW*="}) {
        EXPECT_FALSE(engine::decodeBase64(bad)) << bad;
    }
}

TEST(FileUtils, SearchPathsAreTriedInOrderAndReplacedAsAWhole) {
    testsupport::TempDir a, b;
    std::filesystem::create_directories(a.path() / "text");
    // The temporary stream closes at the end of the statement, so the content is on disk before it
    // is read.
    std::ofstream(a.file("text/only-a.txt")) << "from a";
    std::ofstream(b.file("shared.txt")) << "from b";
    std::ofstream(a.file("shared.txt")) << "from a";

    auto& files = engine::FileUtils::instance();
    files.setSearchPaths({a.path().string(), b.path().string()});
    EXPECT_EQ(files.getStringFromFile("shared.txt"), "from a");
    EXPECT_EQ(files.getStringFromFile("text/only-a.txt"), "from a");

    // Folder a is gone from the list, so shared.txt now comes from b and the file that only a
    // holds is no longer found.
    files.setSearchPaths({b.path().string()});
    EXPECT_EQ(files.getStringFromFile("shared.txt"), "from b");
    testsupport::LogCapture log;
    EXPECT_FALSE(files.getStringFromFile("text/only-a.txt"));
    EXPECT_TRUE(log.contains("text/only-a.txt"));
    // The file lookup is shared by the process and must not keep paths to folders that are about
    // to be deleted.
    files.setSearchPaths({});
}

TEST(FileIO, OnlyRegularFilesAreReadAndAnythingElseIsOneLineAndNothing) {
    testsupport::TempDir dir;
    std::filesystem::create_directory(dir.file("a-directory"));
    // Opening a fifo for reading normally blocks until a writer appears, and /dev/zero never ends.
    // The file type must therefore be checked before reading, or this test would hang.
    ASSERT_EQ(::mkfifo(dir.file("a-fifo").c_str(), 0644), 0);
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
        // A new capture for each case keeps the count of one line separate from the cases before.
        testsupport::LogCapture log;
        EXPECT_FALSE(engine::readTextFile(dir.file(c.name)));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_TRUE(log.contains(dir.file(c.name)));
        EXPECT_TRUE(log.contains(c.why));
    }
    EXPECT_EQ(engine::readTextFile(dir.file("link-to-plain")), "text") << "a link to a regular file is read";
}

TEST(FileIO, UnusedNamesNeverReplaceAFile) {
    testsupport::TempDir dir;
    const std::string stem = dir.file("kept");
    std::string error;
    EXPECT_EQ(engine::writeToUnusedName(stem, ".bin", "one", error), stem + ".bin");
    // The plain name is tried first, then numbers from 2 up. With kept.bin taken the second write
    // goes to kept-2.bin, and the move below then gets kept-3.bin.
    EXPECT_EQ(engine::writeToUnusedName(stem, ".bin", "two", error), stem + "-2.bin");
    std::ofstream(dir.file("moving")) << "three";
    EXPECT_EQ(engine::moveToUnusedName(dir.file("moving"), stem, ".bin", error), stem + "-3.bin");
    EXPECT_EQ(engine::readTextFile(stem + ".bin"), "one");
    EXPECT_EQ(engine::readTextFile(stem + "-2.bin"), "two");
    EXPECT_EQ(engine::readTextFile(stem + "-3.bin"), "three");
    // Failure shows as an empty name, with the reason in error.
    EXPECT_TRUE(engine::moveToUnusedName(dir.file("absent"), stem, ".bin", error).empty());
    EXPECT_FALSE(error.empty());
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
    // The XML comes from memory; the second argument is just a name for messages.
    const auto dict = engine::parsePlistDictionary(xml, "strings.xml");
    ASSERT_TRUE(dict);
    EXPECT_EQ(dict->at("snsTextHome").asString(), "I have %s hairballs & a cat");
    // An empty string element is still a string, so the fallback "x" must not be used.
    EXPECT_EQ(dict->at("empty").asString("x"), "");
    const auto* frame = dict->at("frames").find("kedama01_1.png");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->find("frame")->asString(), "{{2,2},{40,38}}");
    // The fallback is the opposite of the stored value, so false can only come from the file.
    EXPECT_FALSE(frame->find("rotated")->asBool(true));
    EXPECT_EQ(frame->find("size")->asInt(), 40);
    ASSERT_TRUE(dict->at("list").asArray());
    EXPECT_DOUBLE_EQ(dict->at("list").asArray()->at(0).asDouble(), 1.5);
}

TEST(Plist, MalformedInputIsLoggedWithItsName) {
    // In turn: a key without a value, an array at the top where a dictionary is needed, a value
    // without a key, and tags that are never closed.
    for (const char* xml : {"<plist><dict><key>a</key></dict></plist>", "<plist><array/></plist>",
                            "<plist><dict><string>x</string></dict></plist>", "<plist><dict>"}) {
        testsupport::LogCapture log;
        EXPECT_FALSE(engine::parsePlistDictionary(xml, "broken.plist")) << xml;
        EXPECT_TRUE(log.contains("broken.plist")) << xml;
    }
}

} // namespace
