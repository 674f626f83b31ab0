#pragma once
// A backend that plays nothing and remembers everything: every call in
// order, and the state a listener would hear. Music and effects end after
// the length of their WAV file on engine::Clock, so a headless run on the
// manual clock sees a one-shot track end just as a player would.

#include "engine/audio/AudioBackend.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

struct AudioCall {
    std::string op{};     // the backend method: "playMusic", "stopEffect", ...
    std::string path{};   // the file, when the call names one
    AudioEffectId id = 0; // the effect, when the call names one
    bool loop = false;
    float value = 0.0f;   // volume for set*Volume, gain for playEffect
    float pan = 0.0f;
};

class NullAudioBackend final : public AudioBackend {
public:
    const char* name() const override { return "null"; }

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

    // [SECTION] What a listener would hear
    const std::vector<AudioCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    // The current track (empty when stopped or ended), whether it loops.
    std::string currentMusic();
    bool musicLoops() const { return music_ && music_->loop; }
    bool isMusicPaused() const { return music_ && music_->pausedAt.has_value(); }
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }
    bool effectsPaused() const { return effectsPaused_; }
    // Effect ids still sounding, and the files held in memory.
    std::set<AudioEffectId> playingEffects();
    const std::set<std::string>& loadedMusic() const { return loadedMusic_; }
    const std::set<std::string>& loadedEffects() const { return loadedEffects_; }

private:
    // One sound on the clock: it ends `length` seconds of unpaused time after
    // it started, unless it loops or its length is unknown.
    struct Playing {
        std::string path;
        bool loop = false;
        double startedAt = 0.0;
        double length = 0.0;
        std::optional<double> pausedAt;
    };

    void record(AudioCall call) { calls_.push_back(std::move(call)); }
    static Playing start(const std::string& path, bool loop);
    static bool ended(const Playing& p);
    static void pause(Playing& p);
    static void resume(Playing& p);
    void dropEnded();

    std::vector<AudioCall> calls_;
    std::optional<Playing> music_;
    std::map<AudioEffectId, Playing> effects_;
    std::set<std::string> loadedMusic_;
    std::set<std::string> loadedEffects_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    bool effectsPaused_ = false;
};

} // namespace engine
