// Every sound of the data folder opens with SDL_mixer and keeps to the
// game's sound rules: soft peaks, short effects, a seamless normal track and
// a boost track that ends.

#include "DataFolder.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Length follows from the sample count because load() expects one channel: 66150 values at a rate
// of 44100 last 1.5 seconds. After a failed load the rate is still 0, and seconds() answers 0
// instead of dividing by it.
struct Samples {
    int rate = 0;
    std::vector<Sint16> values;
    double seconds() const { return rate > 0 ? static_cast<double>(values.size()) / rate : 0.0; }
};

// A file that can't be read marks the running test as failed and comes back empty, so the caller's
// loop still goes on to the other files.
Samples load(const std::string& path) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    Samples s;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &bytes)) {
        ADD_FAILURE() << path << ": " << SDL_GetError();
        return s;
    }
    EXPECT_EQ(spec.format, AUDIO_S16LSB) << path;
    EXPECT_EQ(spec.channels, 1) << path;
    s.rate = spec.freq;
    // `bytes` counts bytes, not samples, so the end is found on the byte pointer before the cast.
    // The copy has to be made before SDL_FreeWAV releases the buffer.
    s.values.assign(reinterpret_cast<Sint16*>(buffer), reinterpret_cast<Sint16*>(buffer + bytes));
    SDL_FreeWAV(buffer);
    return s;
}

double peakDb(const Samples& s) {
    // Starting at 1 keeps log10 away from zero: silence, or an empty Samples, comes out at about
    // -90 dB. A full-scale sample of -32768 gives exactly 0 dB.
    int peak = 1;
    for (Sint16 v : s.values) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return 20.0 * std::log10(peak / 32768.0);
}

// Files below `folder` whose extension is one of `extensions`.
std::vector<std::string> filesBelow(const std::string& folder, std::initializer_list<const char*> extensions) {
    std::vector<std::string> files;
    // The iterator throws when the folder doesn't exist and gives its entries in no fixed order.
    // The extension must match exactly, including its case.
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
        for (const char* extension : extensions) {
            if (e.path().extension() == extension) files.push_back(e.path().string());
        }
    }
    return files;
}

// What the game plays: effects as WAV, music as Ogg Vorbis.
std::vector<std::string> playedFiles() { return filesBelow(contenttest::dataPath("sound"), {".wav", ".ogg"}); }
// Every sound as synthesised, music before it is encoded.
std::vector<std::string> soundFiles() { return filesBelow(contenttest::soundMasterPath("sound"), {".wav"}); }

// The strongest period of 1024 samples from `at` (0..1 of the way in), by
// autocorrelation, as a frequency between 150 and 1600 Hz.
double pitchAt(const Samples& s, double at) {
    constexpr size_t kWindow = 1024;
    const auto start = static_cast<size_t>(at * static_cast<double>(s.values.size()));
    // A sound too short for a whole window, or one that failed to load, has pitch 0.
    if (start + kWindow > s.values.size()) return 0.0;
    double best = 0.0;
    int bestLag = 1;
    // Lags are whole samples, so the limits are approximate: at 44100 Hz they run from 27 to 293,
    // or about 1633 Hz down to 150.5 Hz.
    for (int lag = s.rate / 1600; lag < s.rate / 150; ++lag) {
        double sum = 0.0;
        // Longer lags add up fewer products, 997 at lag 27 but 731 at lag 293. This favours the
        // true period over its multiples, which match just as well.
        for (size_t i = 0; i + static_cast<size_t>(lag) < kWindow; ++i) {
            sum += static_cast<double>(s.values[start + i]) * s.values[start + i + static_cast<size_t>(lag)];
        }
        if (sum > best) best = sum, bestLag = lag;
    }
    return static_cast<double>(s.rate) / bestLag;
}

// These are the effects as played, from the data folder, not the masters that soundFiles() lists.
std::string se(const std::string& name) { return contenttest::dataPath("sound/se/" + name + ".wav"); }

} // namespace

TEST(SoundFiles, AllOpenWithTheMixer) {
    // SDL reads the driver name during SDL_Init, so it must be set first. The dummy driver lets
    // the test run on a machine without a sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    const auto files = playedFiles();
    // The exact count also keeps the loop below from passing on an empty folder.
    EXPECT_EQ(files.size(), 24u); // 8 effects, 12 cries, 2 tracks and their Ogg editions
    for (const auto& path : files) {
        // Each file is tried both ways, as a chunk decoded whole into memory and as music. Both
        // loads need the mixer opened above.
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        EXPECT_NE(chunk, nullptr) << path << ": " << Mix_GetError();
        if (chunk) Mix_FreeChunk(chunk);
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        EXPECT_NE(music, nullptr) << path << ": " << Mix_GetError();
        if (music) Mix_FreeMusic(music);
    }
    Mix_CloseAudio();
    SDL_Quit();
}

TEST(SoundFiles, EncodedMusicLastsAsLongAsItsMaster) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    for (const std::string track : {"normal", "boost"}) {
        Mix_Music* music = Mix_LoadMUS(contenttest::dataPath("sound/bgm/" + track + ".ogg").c_str());
        ASSERT_NE(music, nullptr) << track << ": " << Mix_GetError();
        EXPECT_EQ(Mix_GetMusicType(music), MUS_OGG) << track;
        EXPECT_NEAR(Mix_MusicDuration(music), load(contenttest::soundMasterPath("sound/bgm/" + track + ".wav")).seconds(),
                    0.01)
            << track;
        Mix_FreeMusic(music);
    }
    Mix_CloseAudio();
    SDL_Quit();
}

TEST(SoundFiles, PeaksStaySoft) {
    for (const auto& path : soundFiles()) {
        const double db = peakDb(load(path));
        // In sample values the loudest peak must lie between about 4126 and 23197 of 32768.
        EXPECT_LT(db, -3.0) << path;
        EXPECT_GT(db, -18.0) << path << " is nearly silent";
    }
}

TEST(SoundFiles, EffectsAreShort) {
    for (const auto& path : soundFiles()) {
        // The masters include the music too, which is far longer, so only the effects folder is
        // measured.
        if (path.find("/sound/se/") == std::string::npos) continue;
        EXPECT_LT(load(path).seconds(), 1.6) << path;
    }
}

TEST(SoundFiles, CriesGrowLongerFromKittenToFatCat) {
    for (const std::string mood : {"joy", "relax", "sleep_joy"}) {
        const double kitten = load(se("cat_cry_" + mood + "_kitten")).seconds();
        const double cat = load(se("cat_cry_" + mood)).seconds();
        const double fat = load(se("cat_cry_" + mood + "_fat")).seconds();
        EXPECT_LT(kitten, cat) << mood;
        EXPECT_LT(cat, fat) << mood;
    }
}

TEST(SoundFiles, KittensCryHighAndFatCatsLow) {
    for (const std::string mood : {"joy", "relax", "sleep_joy"}) {
        // Starting a quarter of the way in compares cries of different lengths at the same
        // relative place.
        const double kitten = pitchAt(load(se("cat_cry_" + mood + "_kitten")), 0.25);
        const double cat = pitchAt(load(se("cat_cry_" + mood)), 0.25);
        const double fat = pitchAt(load(se("cat_cry_" + mood + "_fat")), 0.25);
        // With a cat at 500 Hz, the kitten must be above 650 Hz and the fat cat below about 385
        // Hz.
        EXPECT_GT(kitten, cat * 1.3) << mood;
        EXPECT_GT(cat, fat * 1.3) << mood;
    }
}

TEST(SoundFiles, TheNormalTrackLoopsWithoutAClick) {
    const Samples s = load(contenttest::soundMasterPath("sound/bgm/normal.wav"));
    ASSERT_GT(s.values.size(), 2u);
    EXPECT_GE(s.seconds(), 120.0);
    // The step from the last sample back to the first is no bigger than the
    // steps inside the track.
    int biggestStep = 0;
    // The subtraction is done in int, so even a jump from -32768 to 32767 doesn't overflow.
    for (size_t i = 1; i < s.values.size(); ++i) biggestStep = std::max(biggestStep, std::abs(s.values[i] - s.values[i - 1]));
    // The seam may be at most half the biggest inner step: if that step is 901, the seam may be
    // 450.
    EXPECT_LE(std::abs(s.values.front() - s.values.back()), biggestStep / 2);
}

TEST(SoundFiles, TheBoostTrackLastsThirtySecondsAndEnds) {
    const Samples s = load(contenttest::soundMasterPath("sound/bgm/boost.wav"));
    EXPECT_NEAR(s.seconds(), 30.0, 0.1);
    // At 44100 Hz this is 2205 samples.
    const size_t tail = static_cast<size_t>(s.rate / 20); // the last 50 ms
    int loudest = 0;
    for (size_t i = s.values.size() - tail; i < s.values.size(); ++i) loudest = std::max(loudest, std::abs(static_cast<int>(s.values[i])));
    // A value of 1000 is about 30 dB below full scale, so the track has faded out before its final
    // sample of exactly 0.
    EXPECT_LT(loudest, 1000);
    EXPECT_EQ(s.values.back(), 0);
}
