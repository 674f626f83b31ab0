#pragma once
// The floor swept by a key, for a player who cannot drag: one stroke to and
// fro across the floor, row above row from the bottom, each of its points
// taken as a finger's move would be (the room gathers there as it does under
// a sweeping finger). Rows, and the points along them, lie at most kPitch
// apart, less than the smallest hairball's gather box (three times its
// picture, 40 points and more across), so the stroke passes over every
// hairball lying on the floor. It moves on one point every kStepTime of
// game time, as a finger reports one move a frame: the whole floor takes
// well under a second.

#include "engine/base/Geometry.h"

#include <cstddef>
#include <vector>

class KeySweep {
public:
    static constexpr float kPitch = 100.0f;
    static constexpr double kStepTime = 1.0 / 60.0;

    // The stroke's points over `area` in order: the bottom row left to right,
    // the next right to left, and so on up to the top row; both edges of the
    // area are on it.
    static std::vector<engine::Vec2> pathOver(const engine::Rect& area);

    // A new stroke over `area` from `now`; false (nothing changes) while one
    // is under way.
    bool start(const engine::Rect& area, double now);
    bool isSweeping() const { return next_ < path_.size(); }
    // The points the stroke has reached by `now` and not yet given.
    std::vector<engine::Vec2> takeDuePoints(double now);

private:
    std::vector<engine::Vec2> path_;
    std::size_t next_ = 0;
    double startedAt_ = 0.0;
};
