#pragma once
// The one place through which the game plays sound. On top of the engine's
// audio service it keeps three conventions: starting a track stops the
// previous one first, every effect plays at full gain with neutral pitch and
// pan, and muting is a volume of 0, never stopping the sound.

#include "engine/audio/AudioBackend.h"

#include <string>

namespace util {

class AudioManager {
public:
    // Created on first use and never destroyed while the game runs.
    static AudioManager& instance();
    virtual ~AudioManager() = default;
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    void playBGM(const std::string& path, bool loop);
    // Keeps the track's data loaded.
    void stopBGM();
    bool isPlayingBGM();

    // The engine's effect id (0 when nothing could be played).
    engine::AudioEffectId playSE(const std::string& path, bool loop);
    void stopSE(engine::AudioEffectId id);

    // Music first, then every effect.
    void stopAll();
    void pauseAll();
    void resumeAll();

    // 0.0 to 1.0; the manager remembers the last value given.
    void setBGMVolume(float volume);
    void setSEVolume(float volume);
    float getBGMVolume() const { return bgmVolume_; }
    float getSEVolume() const { return seVolume_; }

    void preloadBGM(const std::string& path);
    void preloadSE(const std::string& path);
    void unloadSE(const std::string& path);

private:
    AudioManager() = default;

    float bgmVolume_ = 1.0f;
    float seVolume_ = 1.0f;
};

// The common button tap, "sound/se/tap.wav", played as playSE would.
void playMenuButtonSE();

} // namespace util
