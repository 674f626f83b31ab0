#pragma once
// The engine's simple audio service: one background music track at a time
// and any number of short sound effects, found by name through the
// FileUtils search paths.
//
// Until openDevice() succeeds the service plays into a NullAudioBackend,
// which records what would be heard; tests and headless runs stay there.
// Conventions, whatever the backend:
//   - a name that no search path holds logs one line and plays nothing;
//   - volumes are clamped to 0..1 and survive a change of backend;
//   - effect ids are never 0 and count up; 0 means "nothing played";
//   - stopping or pausing what is not playing does nothing.

#include "engine/audio/AudioBackend.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class NullAudioBackend;

class AudioEngine {
public:
    static AudioEngine& instance();

    // Opens the sound device through SDL_mixer. Without one (no sound card,
    // CI, a failing driver) it logs one line and keeps the null backend.
    // Returns whether a real device is open.
    bool openDevice();
    // Closes the device (if any) and goes back to a fresh null backend. The
    // host calls it before SDL_Quit.
    void closeDevice();

    // Installs a fresh recording backend and returns it (for tests). A new
    // backend is first given the current volumes, so its record starts with
    // setMusicVolume and setEffectsVolume.
    NullAudioBackend& useNullBackend();
    void useBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    // [SECTION] Background music
    void preloadBackgroundMusic(std::string_view name);
    void playBackgroundMusic(std::string_view name, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying();
    float backgroundMusicVolume() const { return musicVolume_; }
    void setBackgroundMusicVolume(float volume);

    // [SECTION] Sound effects
    void preloadEffect(std::string_view name);
    void unloadEffect(std::string_view name);
    // Pitch is accepted for the callers' sake; effects always play at their
    // recorded pitch. Pan is -1 (left) .. 1 (right); gain scales the effects
    // volume for this one effect.
    AudioEffectId playEffect(std::string_view name, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                             float gain = 1.0f);
    void stopEffect(AudioEffectId id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    float effectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);

private:
    AudioEngine();
    // The real path of a sound name, or empty after one log line.
    std::string resolve(std::string_view name, std::string_view what) const;
    std::string resolveMusic(std::string_view name) const;

    std::unique_ptr<AudioBackend> backend_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    AudioEffectId lastEffectId_ = 0;
};

} // namespace engine
