#pragma once
// The seam between the audio service and what makes the sound. The service
// validates names, resolves them to real paths, clamps volumes and hands out
// effect ids; a backend only plays. Paths given here always exist.

#include <cstdint>
#include <string>

namespace engine {

using AudioEffectId = std::uint32_t;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Short name for log lines ("sdl_mixer", "null").
    virtual const char* name() const = 0;

    // [SECTION] Music: one track at a time
    virtual bool preloadMusic(const std::string& path) = 0;
    // Replaces whatever track is current.
    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // Playing means started, not paused and not yet ended.
    virtual bool isMusicPlaying() = 0;
    virtual void setMusicVolume(float volume) = 0;

    // [SECTION] Effects: any number at once, each known by the id the service chose
    virtual bool preloadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    virtual bool playEffect(AudioEffectId id, const std::string& path, bool loop, float pan, float gain) = 0;
    virtual void stopEffect(AudioEffectId id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

} // namespace engine
