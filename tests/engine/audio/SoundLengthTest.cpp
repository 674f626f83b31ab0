/*
 * Checks that a sound's length can be read from its file, for WAV and Ogg Vorbis, and that other
 * content gives no length. Real sounds are compared with known durations; then short made-up files
 * are written to a temporary folder and must be refused by both the Ogg reader and the general
 * length function.
 */
#include "AudioTestFixture.h"

#include "engine/audio/OggInfo.h"
#include "support/DataDir.h"

#include <fstream>
#include <iterator>

// The recording backend ends a track that does not loop after its length,
// for WAV effects and for the Ogg Vorbis music alike.

namespace {

// Reads the whole file and then cuts it, so a shorter file comes back complete and a missing one
// as an empty string.
std::string head(const std::string& path, std::size_t n) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes.substr(0, n);
}

TEST(SoundLengthTest, TheGamesMusicAndAWavReadTheirLength) {
    testsupport::TempDir dir;
    const std::string wav = (dir.path() / "two.wav").string();
    audiotest::writeSilentWav(wav, 2.0);
    const std::string boost = testsupport::dataDir() + "/sound/bgm/boost.ogg";
    const auto boostInfo = engine::readOggVorbisInfo(boost);
    ASSERT_TRUE(boostInfo);
    EXPECT_GT(boostInfo->sampleRate, 0);
    EXPECT_GT(boostInfo->channels, 0);
    // A length that couldn't be read becomes 0, which fails the comparison instead of reading an
    // empty optional.
    EXPECT_NEAR(engine::soundLengthSeconds(boost).value_or(0), 30.0, 0.1);
    EXPECT_NEAR(engine::soundLengthSeconds(wav).value_or(0), 2.0, 0.001);
}

TEST(SoundLengthTest, WhatIsNeitherWavNorOggVorbisHasNoLength) {
    testsupport::TempDir dir;
    const std::string boost = testsupport::dataDir() + "/sound/bgm/boost.ogg";
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"text", "not a sound at all, only words"},
        {"an Ogg page header cut short", head(boost, 20)},
        {"an Ogg stream that is not Vorbis", "OggS" + std::string(23, '\0') + std::string(1, '\0') + "\x01opus..........."},
    };
    for (const Case& c : cases) {
        const std::string path = (dir.path() / "sound").string();
        // The cases share one path, and truncating it keeps bytes of a longer earlier case from
        // remaining. The temporary stream closes at the end of the statement, before the file is
        // read.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
        EXPECT_FALSE(engine::readOggVorbisInfo(path)) << c.what;
        EXPECT_FALSE(engine::soundLengthSeconds(path)) << c.what;
    }
    EXPECT_FALSE(engine::soundLengthSeconds((dir.path() / "missing.ogg").string()));
}

} // namespace
