#pragma once
// When the game saves itself while in front: after every minute of play.
// Only frames the game runs count, so time in the background or asleep
// does not bring an autosave on the first frame back.

namespace host {

class AutosaveTimer {
public:
    static constexpr double kInterval = 60.0;

    // The play time of one frame; true when an autosave is due now.
    bool addPlayTime(double seconds) {
        played_ += seconds;
        // Sixty seconds of sixtieths add up to a hair under 60.
        if (played_ < kInterval - 1e-6) return false;
        played_ = 0.0;
        return true;
    }
    // A save happened another way (going to the background).
    void restart() { played_ = 0.0; }

private:
    double played_ = 0.0;
};

} // namespace host
