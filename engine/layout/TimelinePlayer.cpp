#include "engine/layout/TimelinePlayer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Game frame times are sums of floats; a frame that is due by a hair is due.
constexpr double kTimeSlack = 1e-7;
} // namespace

void TimelinePlayer::setFps(float fps) { fps_ = std::isnan(fps) ? 60 : std::clamp(fps, kMinFps, kMaxFps); }

void TimelinePlayer::play(int first, int last, bool loop) {
    first_ = first;
    last_ = last < first ? first : last;
    loop_ = loop;
    playing_ = true;
    played_ = true;
    pending_ = 0;
    ++playCount_;
    current_ = first_;
    const std::uint64_t thisPlay = playCount_;
    show(current_);
    if (thisPlay == playCount_ && current_ == last_) {
        if (onLastFrame) onLastFrame();
        if (thisPlay == playCount_ && !loop_) playing_ = played_ = false;
    }
}

void TimelinePlayer::gotoFrameAndPause(int frame) {
    ++playCount_;
    playing_ = played_ = false;
    pending_ = 0;
    current_ = frame;
    show(frame);
}

void TimelinePlayer::advance(double seconds) {
    if (!playing_ || seconds <= 0) return;
    pending_ += seconds;
    const double interval = 1.0 / fps_;
    // A loop behind by more than two passes (a game frame of hours) skips
    // whole passes, which land on the same frame: the loop below stays short.
    const double span = static_cast<double>(last_ - first_ + 1);
    const double due = std::floor((pending_ + kTimeSlack) / interval);
    if (loop_ && due > 2 * span) pending_ -= (std::floor(due / span) - 1) * span * interval;
    const std::uint64_t thisPlay = playCount_;
    while (playing_ && thisPlay == playCount_ && pending_ + kTimeSlack >= interval) {
        pending_ -= interval;
        step();
    }
    if (pending_ < 0) pending_ = 0;
}

void TimelinePlayer::step() {
    const std::uint64_t thisPlay = playCount_;
    current_ = current_ >= last_ ? first_ : current_ + 1;
    show(current_);
    if (thisPlay != playCount_ || current_ != last_) return;
    if (onLastFrame) onLastFrame();
    if (thisPlay == playCount_ && !loop_) playing_ = played_ = false;
}

void TimelinePlayer::show(int frame) {
    if (onFrame) onFrame(frame);
}

} // namespace engine
