/*
 * Models playback with timestamps alone: no timer runs, and whether a sound has ended is worked
 * out from Clock when somebody asks. Each overridden playback method first records its call, then
 * updates the state that the queries read. Ended sounds stay stored until dropEnded() removes
 * them, which isMusicPlaying, currentMusic, playEffect and playingEffects do before they go on.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/OggInfo.h"
#include "engine/base/Clock.h"

namespace engine {

// [SECTION] Sounds on the clock

NullAudioBackend::Playing NullAudioBackend::start(const std::string& path, bool loop) {
    Playing p;
    p.path = path;
    p.loop = loop;
    p.startedAt = Clock::now();
    // A length that cannot be found stays 0, which ended() treats as never ending, so such a sound
    // lasts until it is stopped or replaced.
    if (auto length = soundLengthSeconds(path)) p.length = *length;
    return p;
}

bool NullAudioBackend::ended(const Playing& p) {
    if (p.loop || p.length <= 0.0) return false;
    // A paused sound is measured at the moment of its pause, so it cannot run out while paused.
    const double at = p.pausedAt ? *p.pausedAt : Clock::now();
    return at - p.startedAt >= p.length;
}

// A second pause keeps the first moment; overwriting it would count the time between the two as
// played.
void NullAudioBackend::pause(Playing& p) {
    if (!p.pausedAt) p.pausedAt = Clock::now();
}

void NullAudioBackend::resume(Playing& p) {
    if (!p.pausedAt) return;
    // Moves the start forward by the length of the pause. A 3 second sound started at 10, paused
    // at 12 and resumed at 20 now starts at 18 and ends at 21.
    p.startedAt += Clock::now() - *p.pausedAt; // paused time does not count
    p.pausedAt.reset();
}

void NullAudioBackend::dropEnded() {
    if (music_ && ended(*music_)) music_.reset();
    std::erase_if(effects_, [](const auto& entry) { return ended(entry.second); });
}

// [SECTION] Music

bool NullAudioBackend::preloadMusic(const std::string& path) {
    record({.op = "preloadMusic", .path = path});
    loadedMusic_.insert(path);
    return true;
}

bool NullAudioBackend::playMusic(const std::string& path, bool loop) {
    record({.op = "playMusic", .path = path, .loop = loop});
    // Playing also counts as loading, and stopping the track does not take it out of this set.
    loadedMusic_.insert(path);
    music_ = start(path, loop);
    return true;
}

void NullAudioBackend::stopMusic() {
    record({.op = "stopMusic"});
    music_.reset();
}

void NullAudioBackend::pauseMusic() {
    record({.op = "pauseMusic"});
    if (music_) pause(*music_);
}

void NullAudioBackend::resumeMusic() {
    record({.op = "resumeMusic"});
    if (music_) resume(*music_);
}

bool NullAudioBackend::isMusicPlaying() {
    dropEnded();
    return music_ && !music_->pausedAt;
}

// A paused track is still the current one and is returned here, though isMusicPlaying() says false
// for it.
std::string NullAudioBackend::currentMusic() {
    dropEnded();
    return music_ ? music_->path : std::string();
}

void NullAudioBackend::setMusicVolume(float volume) {
    record({.op = "setMusicVolume", .value = volume});
    musicVolume_ = volume;
}

// [SECTION] Effects

bool NullAudioBackend::preloadEffect(const std::string& path) {
    record({.op = "preloadEffect", .path = path});
    loadedEffects_.insert(path);
    return true;
}

void NullAudioBackend::unloadEffect(const std::string& path) {
    record({.op = "unloadEffect", .path = path});
    loadedEffects_.erase(path);
    // Freeing a sound stops every copy of it that is still playing.
    std::erase_if(effects_, [&](const auto& entry) { return entry.second.path == path; });
}

bool NullAudioBackend::playEffect(AudioEffectId id, const std::string& path, bool loop, float pan, float gain) {
    record({.op = "playEffect", .path = path, .id = id, .loop = loop, .value = gain, .pan = pan});
    loadedEffects_.insert(path);
    dropEnded();
    // Pan and gain are kept only in the recorded call; the sound's own state has no place for
    // them.
    effects_[id] = start(path, loop);
    return true;
}

void NullAudioBackend::stopEffect(AudioEffectId id) {
    record({.op = "stopEffect", .id = id});
    effects_.erase(id);
}

void NullAudioBackend::pauseAllEffects() {
    record({.op = "pauseAllEffects"});
    effectsPaused_ = true;
    for (auto& [id, p] : effects_) pause(p);
}

void NullAudioBackend::resumeAllEffects() {
    record({.op = "resumeAllEffects"});
    effectsPaused_ = false;
    for (auto& [id, p] : effects_) resume(p);
}

void NullAudioBackend::stopAllEffects() {
    record({.op = "stopAllEffects"});
    effects_.clear();
}

void NullAudioBackend::setEffectsVolume(float volume) {
    record({.op = "setEffectsVolume", .value = volume});
    effectsVolume_ = volume;
}

// Paused effects are included, since only ended, stopped or unloaded ones leave the map.
std::set<AudioEffectId> NullAudioBackend::playingEffects() {
    dropEnded();
    std::set<AudioEffectId> ids;
    for (const auto& [id, p] : effects_) ids.insert(id);
    return ids;
}

} // namespace engine
