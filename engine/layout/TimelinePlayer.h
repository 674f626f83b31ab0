#pragma once
// The clock of a timeline: which frame shows when. Frames advance every
// 1/fps seconds of game time, however the game's own frame times fall; every
// frame reached is shown exactly once, so its events fire once, and reaching
// the last frame of the range calls back once per pass.

#include <cstdint>
#include <functional>

namespace engine {

class TimelinePlayer {
public:
    static constexpr float kMinFps = 1;
    static constexpr float kMaxFps = 240;
    // Outside 1..240 (or not a number) the nearest bound, 60 for NaN.
    void setFps(float fps);
    float fps() const { return fps_; }

    // Shows `first` at once and plays on to `last`, once or round and round.
    void play(int first, int last, bool loop);
    // Shows a frame and stays on it.
    void gotoFrameAndPause(int frame);
    void pause() { playing_ = false; }
    void resume() { playing_ = played_; }
    bool isPlaying() const { return playing_; }

    void advance(double seconds);

    int currentFrame() const { return current_; }
    int firstFrame() const { return first_; }
    int lastFrame() const { return last_; }
    bool isLooping() const { return loop_; }

    // Called for every frame shown, then (on the last frame) onLastFrame.
    // Either may start another animation.
    std::function<void(int frame)> onFrame;
    std::function<void()> onLastFrame;

private:
    void show(int frame);
    void step();

    float fps_ = 60;
    int first_ = 0, last_ = 0, current_ = 0;
    bool loop_ = false;
    bool playing_ = false;
    bool played_ = false;  // a play whose end has not been reached once (non-looping) or is looping
    double pending_ = 0;
    std::uint64_t playCount_ = 0;
};

} // namespace engine
