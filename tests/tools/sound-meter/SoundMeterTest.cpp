// The loudness meter against the reference points of an R128 meter, and the
// mix sheet's checks on small made-up sounds.

#include "Loudness.h"
#include "MixCheck.h"
#include "MixTargets.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace {

constexpr int kRate = 48000;
constexpr double kPi = 3.14159265358979323846;

// `dbfs` is the level of the peak: 0 gives an amplitude of 1, -20 gives 0.1. The mean square of a
// sine is half its peak's square, 3.01 dB lower, so a -20 dBFS tone at 997 Hz is expected at
// -23.01.
std::vector<float> sine(double hz, double dbfs, double seconds, int rate = kRate) {
    const double amplitude = std::pow(10.0, dbfs / 20.0);
    std::vector<float> s(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(amplitude * std::sin(2.0 * kPi * hz * i / rate));
    return s;
}

} // namespace

TEST(Loudness, ReadsTheReferenceTonesAtAnyRate) {
    // A 997 Hz tone at full scale reads -3.01 LUFS on one channel.
    struct Case {
        double dbfs;
        int rate;
        double lufs;
    } cases[] = {{0.0, 48000, -3.01}, {-20.0, 48000, -23.01}, {-20.0, 44100, -23.01}, {-20.0, 32000, -23.01}};
    for (const auto& c : cases) {
        EXPECT_NEAR(sound::integratedLoudness(sine(997.0, c.dbfs, 5.0, c.rate), c.rate), c.lufs, 0.05)
            << c.dbfs << " dBFS at " << c.rate << " Hz";
    }
}

TEST(Loudness, WeightsLowNotesLessThanTheMiddle) {
    // Both tones have the same amplitude, so the gap of more than 3 comes from the weighting by
    // frequency alone.
    EXPECT_LT(sound::integratedLoudness(sine(30.0, -20.0, 5.0), kRate),
              sound::integratedLoudness(sine(997.0, -20.0, 5.0), kRate) - 3.0);
}

TEST(Loudness, SilenceBetweenNotesDoesNotCount) {
    auto tone = sine(997.0, -20.0, 4.0);
    auto withPauses = tone;
    withPauses.insert(withPauses.end(), 8 * kRate, 0.0f);
    // The tone fills 4 of 12 seconds: averaged over the whole, it would read about 4.8 lower (10
    // log10 of 1/3), so staying within 0.2 shows that the pauses are left out.
    EXPECT_NEAR(sound::integratedLoudness(withPauses, kRate), sound::integratedLoudness(tone, kRate), 0.2);
    // Silence has no finite level in decibels; -70 is the floor returned for it, and for no
    // samples at all in the next test.
    EXPECT_EQ(sound::integratedLoudness(std::vector<float>(kRate, 0.0f), kRate), -70.0);
}

TEST(Loudness, ASoundShorterThanABlockIsMeasuredWhole) {
    // 0.1 s is 4800 samples, shorter than the 400 ms block of an R128 meter.
    EXPECT_NEAR(sound::integratedLoudness(sine(997.0, -20.0, 0.1), kRate), -23.01, 0.1);
    EXPECT_EQ(sound::integratedLoudness({}, kRate), -70.0);
}

TEST(MixCheck, FindsEachWayASoundMissesItsTarget) {
    // Measures -23.0 LUFS with a peak of -20.0 dBFS and lasts 2 s; each failing case below moves
    // one demand away from these figures, so just one problem may be reported.
    sound::MonoSound tone{kRate, sine(997.0, -20.0, 2.0)};
    struct Case {
        const char* what;
        sound::MixTarget target;
        const char* problem;
    } cases[] = {
        {"on target", {"t.wav", -23.0, 1.0, -3.0, false, {}, {}}, nullptr},
        {"too quiet for its target", {"t.wav", -18.0, 1.0, -3.0, false, {}, {}}, "loudness -23.0 LUFS"},
        {"peak above the ceiling", {"t.wav", -23.0, 1.0, -25.0, false, {}, {}}, "peak -20.0 dBFS above -25.0"},
        {"too short", {"t.wav", -23.0, 1.0, -3.0, false, 120.0, {}}, "lasts 2.00 s, at least 120.00"},
        {"wrong length", {"t.wav", -23.0, 1.0, -3.0, false, {}, 30.0}, "lasts 2.00 s, 30.00 wanted"},
    };
    for (const auto& c : cases) {
        const auto r = sound::checkAgainst(c.target, tone);
        if (!c.problem) {
            EXPECT_TRUE(r.problems.empty()) << c.what;
        } else {
            ASSERT_EQ(r.problems.size(), 1u) << c.what;
            EXPECT_NE(r.problems[0].find(c.problem), std::string::npos) << c.what << ": " << r.problems[0];
        }
    }
}

TEST(MixCheck, ALoopClicksWhenItsEndJumpsAwayFromItsStart) {
    std::vector<float> smooth(1000);
    // Ten whole periods of 100 samples, so the last sample is one step short of the first and the
    // loop runs on.
    for (size_t i = 0; i < smooth.size(); ++i) smooth[i] = static_cast<float>(0.5 * std::sin(2.0 * kPi * i / 100.0));
    EXPECT_TRUE(sound::seamIsClean(smooth));
    auto cut = smooth;
    // 125 samples are one and a quarter periods: the last is about 0.5, the first 0.
    cut.resize(125); // stops at the crest, a whole swing away from the start
    EXPECT_FALSE(sound::seamIsClean(cut));
}

TEST(MixTargets, ReadsTheSheetAndNamesTheLineAtFault) {
    testsupport::TempDir dir;
    struct Case {
        const char* text;
        const char* error; // nullptr: the sheet reads
    } cases[] = {
        {"# music\nsound/bgm/a.wav -23 1 -3 loop min-length=120\n", nullptr},
        {"sound/se/a.wav -20 1\n", ":1: expected PATH LUFS TOLERANCE PEAK"},
        {"\nsound/se/a.wav -20 1 -3 looping\n", ":2: unknown option 'looping'"},
        {"sound/se/a.wav -20 one -3\n", ":1: expected PATH LUFS TOLERANCE PEAK"},
    };
    for (const auto& c : cases) {
        const auto path = dir.path() / "mix.txt";
        std::ofstream(path) << c.text;
        std::string error;
        const auto sheet = sound::readMixTargets(path.string(), error);
        if (!c.error) {
            ASSERT_TRUE(sheet) << error;
            ASSERT_EQ(sheet->size(), 1u);
            EXPECT_TRUE((*sheet)[0].loops);
            EXPECT_EQ((*sheet)[0].minLength, 120.0);
        } else {
            EXPECT_FALSE(sheet) << c.text;
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}
