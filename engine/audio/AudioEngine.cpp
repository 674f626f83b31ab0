/*
 * Turns sound names into file paths and forwards each request to the single backend held in
 * backend_. Requests that name a sound resolve it first and stop there when the path is empty,
 * while stop, pause and resume calls go straight through. The constructor installs a null backend
 * and useBackend ignores a null pointer, so backend_ always points to something and the methods
 * call it unchecked. Volumes and the effect id counter live here, not in the backend, so they
 * outlast a swap.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

namespace {

float clampUnit(float v, float low) { return std::clamp(v, low, 1.0f); }

} // namespace

AudioEngine& AudioEngine::instance() {
    static AudioEngine engine;
    return engine;
}

AudioEngine::AudioEngine() : backend_(std::make_unique<NullAudioBackend>()) {}

// The current backend stays in place until the device has opened, so a failure leaves it and
// whatever it is playing untouched.
bool AudioEngine::openDevice() {
    auto device = SdlMixerBackend::open();
    if (!device) return false;
    useBackend(std::move(device));
    return true;
}

void AudioEngine::closeDevice() { useNullBackend(); }

// The reference stays valid only until the next change of backend, which destroys the object. It
// is taken before the move because fresh is null afterwards.
NullAudioBackend& AudioEngine::useNullBackend() {
    auto fresh = std::make_unique<NullAudioBackend>();
    NullAudioBackend& ref = *fresh;
    useBackend(std::move(fresh));
    return ref;
}

// Assigning destroys the previous backend. Only the volumes are carried over: a track that was
// playing is not started again on the new backend.
void AudioEngine::useBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) return;
    backend_ = std::move(backend);
    backend_->setMusicVolume(musicVolume_);
    backend_->setEffectsVolume(effectsVolume_);
}

std::string AudioEngine::resolve(std::string_view name, std::string_view what) const {
    std::string path = FileUtils::instance().fullPathForFilename(name);
    if (path.empty()) logError("audio: " + std::string(what) + " not found: " + std::string(name));
    return path;
}

// A track is named as a WAV file; where the data folder carries only its Ogg
// Vorbis edition beside that name (the browser's download), that one plays.
std::string AudioEngine::resolveMusic(std::string_view name) const {
    constexpr std::string_view kWav = ".wav";
    if (name.ends_with(kWav)) {
        const std::string wav(name);
        if (FileUtils::instance().fullPathForFilename(wav).empty()) {
            // Swaps the four-character suffix: "theme.wav" has 9 characters, the first 5 are kept,
            // and "theme.ogg" is looked up. If that is missing too, resolve() below logs the WAV
            // name the caller asked for.
            const std::string ogg = wav.substr(0, wav.size() - kWav.size()) + ".ogg";
            std::string path = FileUtils::instance().fullPathForFilename(ogg);
            if (!path.empty()) return path;
        }
    }
    return resolve(name, "music");
}

// [SECTION] Background music

void AudioEngine::preloadBackgroundMusic(std::string_view name) {
    const std::string path = resolveMusic(name);
    if (!path.empty()) backend_->preloadMusic(path);
}

void AudioEngine::playBackgroundMusic(std::string_view name, bool loop) {
    const std::string path = resolveMusic(name);
    if (!path.empty()) backend_->playMusic(path, loop);
}

void AudioEngine::stopBackgroundMusic() { backend_->stopMusic(); }
void AudioEngine::pauseBackgroundMusic() { backend_->pauseMusic(); }
void AudioEngine::resumeBackgroundMusic() { backend_->resumeMusic(); }
bool AudioEngine::isBackgroundMusicPlaying() { return backend_->isMusicPlaying(); }

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampUnit(volume, 0.0f);
    backend_->setMusicVolume(musicVolume_);
}

// [SECTION] Sound effects

void AudioEngine::preloadEffect(std::string_view name) {
    const std::string path = resolve(name, "effect");
    if (!path.empty()) backend_->preloadEffect(path);
}

void AudioEngine::unloadEffect(std::string_view name) {
    // Unloading what was never found is harmless: no log line.
    const std::string path = FileUtils::instance().fullPathForFilename(name);
    if (!path.empty()) backend_->unloadEffect(path);
}

AudioEffectId AudioEngine::playEffect(std::string_view name, bool loop, float /*pitch*/, float pan, float gain) {
    const std::string path = resolve(name, "effect");
    if (path.empty()) return 0;
    if (++lastEffectId_ == 0) lastEffectId_ = 1; // wrapped after 4 billion effects
    const AudioEffectId id = lastEffectId_;
    // The id is already used up when the backend refuses, so returned ids can have gaps.
    // Out-of-range values are pulled to the nearest limit: pan -3 becomes -1, gain 1.5 becomes 1.
    if (!backend_->playEffect(id, path, loop, clampUnit(pan, -1.0f), clampUnit(gain, 0.0f))) return 0;
    return id;
}

void AudioEngine::stopEffect(AudioEffectId id) {
    if (id != 0) backend_->stopEffect(id);
}

void AudioEngine::pauseAllEffects() { backend_->pauseAllEffects(); }
void AudioEngine::resumeAllEffects() { backend_->resumeAllEffects(); }
void AudioEngine::stopAllEffects() { backend_->stopAllEffects(); }

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampUnit(volume, 0.0f);
    backend_->setEffectsVolume(effectsVolume_);
}

} // namespace engine
