#pragma once
// When the game saves itself while in front: after every minute of play.
// Only time in front counts, so time in the background or asleep does not
// bring an autosave on the first frame back.
//
// In the window a minute of play is a minute of the frames' own time. A
// headless run counts the wall clock instead: its frames run far faster than
// real time (a day of game time in seconds), so a save per game minute would
// make 1,440 saves of a headless day, while a crash loses at most a real
// minute with one save a real minute.

#include <functional>

namespace host {

class AutosaveTimer {
public:
    static constexpr double kInterval = 60.0;

    // From now on a minute is measured on `wallSeconds` (any steady clock in
    // seconds), not on the frames' time.
    void countWallClock(std::function<double()> wallSeconds) {
        wallSeconds_ = std::move(wallSeconds);
        restart();
    }

    // The game time of one frame; true when an autosave is due now.
    bool addPlayTime(double frameSeconds) {
        if (wallSeconds_) {
            // Read once a game second, not on each of a headless day's five
            // million frames: headless game time outruns the wall clock, so
            // the save comes at most a game second after its real minute.
            sinceWallRead_ += frameSeconds;
            if (sinceWallRead_ < 1.0) return false;
            sinceWallRead_ = 0.0;
            const double now = wallSeconds_();
            played_ += now - lastWall_;
            lastWall_ = now;
        } else {
            played_ += frameSeconds;
        }
        // Sixty seconds of sixtieths add up to a hair under 60.
        if (played_ < kInterval - 1e-6) return false;
        played_ = 0.0;
        return true;
    }
    // A save happened another way (going to the background).
    void restart() {
        played_ = 0.0;
        resume();
    }
    // Back in front: the wall-clock time away does not count.
    void resume() {
        sinceWallRead_ = 0.0;
        if (wallSeconds_) lastWall_ = wallSeconds_();
    }

private:
    std::function<double()> wallSeconds_;
    double played_ = 0.0;
    double lastWall_ = 0.0;
    double sinceWallRead_ = 0.0; // game seconds since the wall clock was read
};

} // namespace host
