/*
 * Evaluates a curve through sorted points, holding the end values outside them.
 */
#include "Contour.h"

#include <cmath>

double Contour::at(double position) const {
    if (points.empty()) return 0.0;
    if (position <= points.front().first) return points.front().second;
    for (size_t i = 1; i < points.size(); ++i) {
        const auto& [p1, v1] = points[i];
        if (position > p1) continue;
        const auto& [p0, v0] = points[i - 1];
        const double f = p1 > p0 ? (position - p0) / (p1 - p0) : 1.0;
        // Halfway from 700 to 1000 gives about 837, not 850; v0 must not be 0.
        return v0 * std::pow(v1 / v0, f);
    }
    return points.back().second;
}

void Contour::scale(double factor) {
    for (auto& point : points) point.second *= factor;
}
