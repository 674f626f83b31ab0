/*
 * Plays one music track and many effects through SDL_mixer, keeping each loaded file in a map by
 * path so that a second play needs no load. The music calls act on the library's single music
 * stream. An effect instead takes a free mixing channel and leaves its id, chunk and gain in the
 * entry of channels_ with that channel's number, and later calls stop it or work out its volume
 * through that entry. open() brings the device up before the constructor reserves channels.
 */
#include "engine/audio/SdlMixerBackend.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kMixingChannels = 32;

// Turns a volume of 0 to 1 into the library's scale, where MIX_MAX_VOLUME is 128: 0.5 gives 64 and
// 0.3 gives 38.
int mixVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

} // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning(std::string("audio: no sound device (") + SDL_GetError() + "), sound is off");
        return nullptr;
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kBufferFrames) != 0) {
        logWarning(std::string("audio: cannot open the sound device (") + Mix_GetError() + "), sound is off");
        // Undoes the SDL_InitSubSystem above, since no object exists yet whose destructor would do
        // it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend());
}

// The table is as long as the count of channels the library really gave, so a channel number
// indexes it directly.
SdlMixerBackend::SdlMixerBackend() : channels_(static_cast<size_t>(Mix_AllocateChannels(kMixingChannels))) {}

SdlMixerBackend::~SdlMixerBackend() {
    // Sound stops first, then the cached files are freed, and the device closes after that: the
    // mixer must not read freed data.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [path, m] : music_) Mix_FreeMusic(m);
    for (auto& [path, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// [SECTION] Music

_Mix_Music* SdlMixerBackend::music(const std::string& path) {
    if (auto it = music_.find(path); it != music_.end()) return it->second;
    Mix_Music* m = Mix_LoadMUS(path.c_str());
    if (!m) {
        logError("audio: cannot decode music " + path + ": " + Mix_GetError());
        return nullptr;
    }
    music_.emplace(path, m);
    return m;
}

bool SdlMixerBackend::preloadMusic(const std::string& path) { return music(path) != nullptr; }

bool SdlMixerBackend::playMusic(const std::string& path, bool loop) {
    Mix_Music* m = music(path);
    if (!m) return false;
    if (Mix_PlayMusic(m, loop ? -1 : 0) != 0) {
        logError("audio: cannot play music " + path + ": " + Mix_GetError());
        return false;
    }
    return true;
}

void SdlMixerBackend::stopMusic() { Mix_HaltMusic(); }
void SdlMixerBackend::pauseMusic() { Mix_PauseMusic(); }
void SdlMixerBackend::resumeMusic() { Mix_ResumeMusic(); }
// Mix_PlayingMusic stays nonzero while the music is paused, so the pause has to be tested as well.
bool SdlMixerBackend::isMusicPlaying() { return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0; }
void SdlMixerBackend::setMusicVolume(float volume) { Mix_VolumeMusic(mixVolume(volume)); }

// [SECTION] Effects

Mix_Chunk* SdlMixerBackend::chunk(const std::string& path) {
    if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(path.c_str());
    if (!c) {
        logError("audio: cannot decode effect " + path + ": " + Mix_GetError());
        return nullptr;
    }
    chunks_.emplace(path, c);
    return c;
}

bool SdlMixerBackend::preloadEffect(const std::string& path) { return chunk(path) != nullptr; }

void SdlMixerBackend::unloadEffect(const std::string& path) {
    auto it = chunks_.find(path);
    if (it == chunks_.end()) return;
    // Channels that last played this chunk are halted and their entries reset before it is freed,
    // so no entry keeps a pointer to released memory.
    for (size_t ch = 0; ch < channels_.size(); ++ch) {
        if (channels_[ch].chunk != it->second) continue;
        Mix_HaltChannel(static_cast<int>(ch));
        channels_[ch] = Channel{};
    }
    Mix_FreeChunk(it->second);
    chunks_.erase(it);
}

bool SdlMixerBackend::playEffect(AudioEffectId id, const std::string& path, bool loop, float pan, float gain) {
    Mix_Chunk* c = chunk(path);
    if (!c) return false;
    const int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (ch < 0 || static_cast<size_t>(ch) >= channels_.size()) {
        logWarning("audio: every mixing channel is busy, dropped " + path);
        return false;
    }
    // The entry must be filled before applyVolume, which reads the gain from it.
    channels_[static_cast<size_t>(ch)] = Channel{id, c, gain};
    applyVolume(ch);
    // Constant-power pan; 0 leaves both sides at full.
    const double angle = (static_cast<double>(pan) + 1.0) * std::numbers::pi / 4.0;
    // The square root of 2 lifts the centre to full and the cap holds the louder side there: a pan
    // of 0.5 gives 138 left and 255 right, and -1 gives 255 and 0.
    const auto side = [](double v) { return static_cast<Uint8>(std::lround(std::min(1.0, v * std::sqrt(2.0)) * 255)); };
    Mix_SetPanning(ch, side(std::cos(angle)), side(std::sin(angle)));
    return true;
}

// Entries outlive their sounds, so a match may be a channel that has already gone quiet; -1 means
// no entry holds the id.
int SdlMixerBackend::channelOf(AudioEffectId id) const {
    for (size_t ch = 0; ch < channels_.size(); ++ch) {
        if (channels_[ch].id == id) return static_cast<int>(ch);
    }
    return -1;
}

void SdlMixerBackend::stopEffect(AudioEffectId id) {
    // A channel that has since been reused for a newer effect has a new id,
    // so an old id never stops someone else's sound.
    const int ch = channelOf(id);
    if (ch >= 0) Mix_HaltChannel(ch);
}

void SdlMixerBackend::pauseAllEffects() { Mix_Pause(-1); }
void SdlMixerBackend::resumeAllEffects() { Mix_Resume(-1); }
void SdlMixerBackend::stopAllEffects() { Mix_HaltChannel(-1); }

void SdlMixerBackend::applyVolume(int channel) {
    Mix_Volume(channel, mixVolume(effectsVolume_ * channels_[static_cast<size_t>(channel)].gain));
}

void SdlMixerBackend::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    for (size_t ch = 0; ch < channels_.size(); ++ch) applyVolume(static_cast<int>(ch));
}

} // namespace engine
