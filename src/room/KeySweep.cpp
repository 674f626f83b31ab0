/*
 * Lays a to-and-fro path of points over an area and hands them out as time passes. A stroke is
 * started once and then asked for its due points again and again; it ends by itself when the last
 * point is given.
 */
#include "room/KeySweep.h"

#include <algorithm>
#include <cmath>

namespace {

// Points from `from` to `to` (both included), at most KeySweep::kPitch apart.
std::vector<float> stations(float from, float to) {
    // A span of 250 needs 3 gaps, so 4 points about 83.3 apart. At least one gap keeps the
    // division below from dividing by zero when the span is empty.
    const int gaps = std::max(1, static_cast<int>(std::ceil((to - from) / KeySweep::kPitch)));
    std::vector<float> at;
    for (int i = 0; i <= gaps; ++i) at.push_back(from + (to - from) * static_cast<float>(i) / static_cast<float>(gaps));
    return at;
}

} // namespace

std::vector<engine::Vec2> KeySweep::pathOver(const engine::Rect& area) {
    const std::vector<float> columns = stations(area.getMinX(), area.getMaxX());
    std::vector<engine::Vec2> path;
    bool rightwards = true;
    for (const float y : stations(area.getMinY(), area.getMaxY())) {
        if (rightwards) {
            for (const float x : columns) path.emplace_back(x, y);
        } else {
            for (auto x = columns.rbegin(); x != columns.rend(); ++x) path.emplace_back(*x, y);
        }
        rightwards = !rightwards;
    }
    return path;
}

bool KeySweep::start(const engine::Rect& area, double now) {
    // A path has at least two rows of two points, so a started stroke is always under way.
    if (isSweeping()) return false;
    path_ = pathOver(area);
    next_ = 0;
    startedAt_ = now;
    return true;
}

std::vector<engine::Vec2> KeySweep::takeDuePoints(double now) {
    std::vector<engine::Vec2> due;
    // The first point at once, then one more for every step of time.
    const double steps = std::floor((now - startedAt_) / kStepTime + 1e-9);
    // After 3 full steps, 4 points are reached. A late frame gets several at once, so none is
    // skipped.
    const std::size_t reached = std::min(path_.size(), static_cast<std::size_t>(std::max(0.0, steps)) + 1);
    while (next_ < reached) due.push_back(path_[next_++]);
    return due;
}
