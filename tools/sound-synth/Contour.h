#pragma once
// A value that moves over the length of a note: "700>1000@0.4>600" starts
// at 700, reaches 1000 at 40 % of the note and ends at 600. Values are
// frequencies, so the path between points is even in pitch (geometric).

#include <utility>
#include <vector>

struct Contour {
    // (position 0..1, value > 0), sorted by position.
    std::vector<std::pair<double, double>> points;

    bool empty() const { return points.empty(); }
    double at(double position) const;
    void scale(double factor);
};
