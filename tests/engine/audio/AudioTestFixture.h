/*
 * Gives each audio test real WAV files on disk, a clock that moves only when told and a null
 * backend that records calls. The engine, the file lookup and the clock are shared by the whole
 * process, so setup puts them in a known state and teardown resets them. Tests drive the engine
 * and read the outcome from the backend.
 */
#pragma once
// A search path holding a few short WAV files, the manual clock and a fresh
// recording backend for every test.

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace audiotest {

// Writes a silent 16-bit mono WAV of the given length.
inline void writeSilentWav(const std::string& path, double seconds, int rate = 8000) {
    // At 8000 Hz, 0.1 s gives 800 frames, and at two bytes each 1600 bytes of data.
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t bytes = frames * 2;
    auto put = [](std::ofstream& out, std::uint32_t v, int n) {
        // Writes the low byte first, as WAV requires: 8000 (0x1f40) in four bytes becomes 40 1f 00
        // 00.
        for (int i = 0; i < n; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    // The RIFF size counts everything after this field: 36 bytes of remaining headers plus the
    // data.
    put(out, 36 + bytes, 4);
    out << "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2);
    put(out, 1, 2);
    put(out, static_cast<std::uint32_t>(rate), 4);
    put(out, static_cast<std::uint32_t>(rate) * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out << "data";
    put(out, bytes, 4);
    for (std::uint32_t i = 0; i < bytes; ++i) out.put(0);
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeSilentWav(dir.file("sound/bgm/calm.wav"), 4.0);
        writeSilentWav(dir.file("sound/bgm/short.wav"), 2.0);
        writeSilentWav(dir.file("sound/se/tap.wav"), 0.1);
        writeSilentWav(dir.file("sound/se/long.wav"), 1.0);
        engine::FileUtils::instance().setSearchPaths({dir.path().string() + "/"});
        engine::Clock::useManual(1000.0);
        // Volumes outlive a backend, so a value left by an earlier test has to be overwritten
        // here.
        audio.setBackgroundMusicVolume(1.0f);
        audio.setEffectsVolume(1.0f);
        null = &audio.useNullBackend();
        // Whatever the setup caused to be recorded is dropped, so tests can count calls from zero.
        null->clearCalls();
    }
    void TearDown() override {
        audio.useNullBackend();
        engine::Clock::useWall();
        engine::FileUtils::instance().setSearchPaths({});
    }
    std::string path(const std::string& name) const { return dir.file(name); }

    testsupport::TempDir dir;
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    engine::NullAudioBackend* null = nullptr;
};

} // namespace audiotest
