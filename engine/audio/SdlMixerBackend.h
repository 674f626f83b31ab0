#pragma once
// Sound through SDL_mixer: the music stream for the one track, mixing
// channels for effects. Decoded files stay cached by path until unloaded or
// the backend closes.

#include "engine/audio/AudioBackend.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

class SdlMixerBackend final : public AudioBackend {
public:
    // Opens the default device; nothing (and one log line) when there is none.
    static std::unique_ptr<SdlMixerBackend> open();
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    const char* name() const override { return "sdl_mixer"; }

    bool preloadMusic(const std::string& path) override;
    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() override;
    void setMusicVolume(float volume) override;

    bool preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    bool playEffect(AudioEffectId id, const std::string& path, bool loop, float pan, float gain) override;
    void stopEffect(AudioEffectId id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

private:
    // What each mixing channel was last asked to play.
    struct Channel {
        AudioEffectId id = 0;
        Mix_Chunk* chunk = nullptr;
        float gain = 1.0f;
    };

    SdlMixerBackend();
    _Mix_Music* music(const std::string& path);
    Mix_Chunk* chunk(const std::string& path);
    int channelOf(AudioEffectId id) const;
    void applyVolume(int channel);

    std::map<std::string, _Mix_Music*> music_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::vector<Channel> channels_;
    float effectsVolume_ = 1.0f;
};

} // namespace engine
