// The real backend, on SDL's dummy or a missing driver: no sound card is
// needed and nothing is heard.

#include "AudioTestFixture.h"

#include "support/LogCapture.h"

#include <cstdlib>

namespace {

// Sets SDL's audio driver variable for one scope and puts the earlier value back on destruction,
// so a test's choice does not leak into the next. It must be created before openDevice, and
// copying is disabled because each copy would restore the variable again.
class DriverOverride {
public:
    explicit DriverOverride(const char* driver) {
        // The value is copied at once, because setenv may invalidate the pointer from getenv.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~DriverOverride() {
        // An empty old_ stands for a variable that was not set, so it is removed again.
        if (old_.empty()) {
            unsetenv("SDL_AUDIODRIVER");
        } else {
            setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
        }
    }
    DriverOverride(const DriverOverride&) = delete;
    DriverOverride& operator=(const DriverOverride&) = delete;

private:
    std::string old_;
};

} // namespace

using audiotest::AudioTest;

TEST_F(AudioTest, WithoutADeviceTheNullBackendStaysWithOneLogLine) {
    DriverOverride driver("no-such-driver");
    testsupport::LogCapture log;
    // Opening fails because SDL knows no driver of that name. The engine reports it and keeps its
    // null backend.
    EXPECT_FALSE(audio.openDevice());
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_STREQ(audio.backend().name(), "null");
    EXPECT_NE(audio.playEffect("sound/se/tap.wav"), 0u); // and sound calls still work
}

TEST_F(AudioTest, TheMixerPlaysOnTheDummyDevice) {
    DriverOverride driver("dummy");
    audio.setEffectsVolume(0.5f);
    ASSERT_TRUE(audio.openDevice());
    EXPECT_STREQ(audio.backend().name(), "sdl_mixer");

    audio.preloadEffect("sound/se/tap.wav");
    // Looped so that it cannot end by itself before stopEffect.
    const auto first = audio.playEffect("sound/se/long.wav", true);
    const auto second = audio.playEffect("sound/se/tap.wav");
    EXPECT_NE(first, 0u);
    // Ids keep rising with the real backend as well.
    EXPECT_GT(second, first);
    audio.stopEffect(first);
    audio.unloadEffect("sound/se/tap.wav");

    audio.playBackgroundMusic("sound/bgm/calm.wav", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());

    // Closing the device brings the null backend back.
    audio.closeDevice();
    EXPECT_STREQ(audio.backend().name(), "null");
}

TEST_F(AudioTest, AFileThatIsNotSoundIsRefusedWithOneLine) {
    DriverOverride driver("dummy");
    ASSERT_TRUE(audio.openDevice());
    {
        std::ofstream junk(dir.file("sound/se/junk.wav"));
        junk << "not a wave file";
    }
    // Capturing starts after the device is open, so only the two refused plays are counted, one
    // line each.
    testsupport::LogCapture log;
    EXPECT_EQ(audio.playEffect("sound/se/junk.wav"), 0u);
    audio.playBackgroundMusic("sound/se/junk.wav", false);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(log.lines.size(), 2u);
    audio.closeDevice();
}
