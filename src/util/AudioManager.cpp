/*
 * Passes the game's sound requests on to the engine's audio service. The manager's own state is
 * just the two volumes last set, kept so they can be read back; what is playing is known to the
 * engine alone.
 */
#include "util/AudioManager.h"

#include "engine/audio/AudioEngine.h"

namespace util {
namespace {

engine::AudioEngine& audio() { return engine::AudioEngine::instance(); }

// Every effect is played with these three values, so no caller can choose its own pitch, pan or
// gain.
constexpr float kPitch = 1.0f;
constexpr float kPan = 0.0f;
constexpr float kGain = 1.0f;

} // namespace

AudioManager& AudioManager::instance() {
    static AudioManager manager;
    return manager;
}

// The stop is unconditional, so asking for the track already playing does not let it simply run
// on.
void AudioManager::playBGM(const std::string& path, bool loop) {
    audio().stopBackgroundMusic();
    audio().playBackgroundMusic(path, loop);
}

void AudioManager::stopBGM() { audio().stopBackgroundMusic(); }

bool AudioManager::isPlayingBGM() { return audio().isBackgroundMusicPlaying(); }

// The caller must keep the id of a looping effect, since stopSE needs it to end that one sound.
engine::AudioEffectId AudioManager::playSE(const std::string& path, bool loop) {
    return audio().playEffect(path, loop, kPitch, kPan, kGain);
}

void AudioManager::stopSE(engine::AudioEffectId id) { audio().stopEffect(id); }

void AudioManager::stopAll() {
    audio().stopBackgroundMusic();
    audio().stopAllEffects();
}

void AudioManager::pauseAll() {
    audio().pauseBackgroundMusic();
    audio().pauseAllEffects();
}

void AudioManager::resumeAll() {
    audio().resumeBackgroundMusic();
    audio().resumeAllEffects();
}

// The value is stored and passed on as given, with no clamping here, so callers keep to the range.
void AudioManager::setBGMVolume(float volume) {
    bgmVolume_ = volume;
    audio().setBackgroundMusicVolume(volume);
}

void AudioManager::setSEVolume(float volume) {
    seVolume_ = volume;
    audio().setEffectsVolume(volume);
}

void AudioManager::preloadBGM(const std::string& path) { audio().preloadBackgroundMusic(path); }

void AudioManager::preloadSE(const std::string& path) { audio().preloadEffect(path); }

void AudioManager::unloadSE(const std::string& path) { audio().unloadEffect(path); }

void playMenuButtonSE() { AudioManager::instance().playSE("sound/se/tap.wav", false); }

} // namespace util
