#include "engine/ui/FocusMoves.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

Vec2 middle(const Rect& box) { return {box.getMidX(), box.getMidY()}; }

// Reading order of two points: the higher first, then the one further left.
bool readsBefore(Vec2 a, Vec2 b) {
    if (a.y != b.y) return a.y > b.y;
    return a.x < b.x;
}

// The box's extent along the arrow's axis, both ends measured so that they
// grow toward the arrow (so one rule serves the four arrows).
struct Extent {
    float nearEnd;
    float farEnd;
};

Extent along(const Rect& box, FocusDirection direction) {
    switch (direction) {
    case FocusDirection::Right: return {box.getMinX(), box.getMaxX()};
    case FocusDirection::Left: return {-box.getMaxX(), -box.getMinX()};
    case FocusDirection::Up: return {box.getMinY(), box.getMaxY()};
    case FocusDirection::Down: return {-box.getMaxY(), -box.getMinY()};
    }
    return {};
}

Extent across(const Rect& box, FocusDirection direction) {
    const bool sideways = direction == FocusDirection::Left || direction == FocusDirection::Right;
    return sideways ? Extent{box.getMinY(), box.getMaxY()} : Extent{box.getMinX(), box.getMaxX()};
}

// Half a design unit: boxes laid out in one row differ by rounding only.
constexpr float kSameLine = 0.5f;
// How much more a step along the arrow counts than one across it.
constexpr float kAlongWeight = 13.0f;

} // namespace

std::vector<std::size_t> focusReadingOrder(const std::vector<FocusSpot>& spots) {
    const auto before = [&spots](std::size_t a, std::size_t b) {
        const FocusSpot& sa = spots[a];
        const FocusSpot& sb = spots[b];
        if (sa.readingPoint != sb.readingPoint) return readsBefore(sa.readingPoint, sb.readingPoint);
        return readsBefore(middle(sa.box), middle(sb.box));
    };
    std::vector<std::size_t> order(spots.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), before);
    // Then row by row, left to right: a spot read less than half a box
    // below the row's first is in its row.
    for (std::size_t start = 0; start < order.size();) {
        const FocusSpot& first = spots[order[start]];
        std::size_t end = start + 1;
        for (; end < order.size(); ++end) {
            const FocusSpot& spot = spots[order[end]];
            const float halfBox = std::min(first.box.size.height, spot.box.size.height) / 2;
            if (first.readingPoint.y - spot.readingPoint.y > halfBox) break;
        }
        const auto rowStart = order.begin() + static_cast<std::ptrdiff_t>(start);
        const auto rowEnd = order.begin() + static_cast<std::ptrdiff_t>(end);
        std::stable_sort(rowStart, rowEnd, [&](std::size_t a, std::size_t b) {
            const float ax = spots[a].readingPoint.x, bx = spots[b].readingPoint.x;
            return ax != bx ? ax < bx : before(a, b);
        });
        start = end;
    }
    return order;
}

std::optional<std::size_t> nextInReadingOrder(const std::vector<FocusSpot>& spots, std::optional<std::size_t> from,
                                              bool backwards) {
    if (spots.empty()) return std::nullopt;
    const std::vector<std::size_t> order = focusReadingOrder(spots);
    if (!from) return backwards ? order.back() : order.front();
    const auto at = std::find(order.begin(), order.end(), *from);
    if (at == order.end()) return backwards ? order.back() : order.front();
    const auto place = static_cast<std::size_t>(at - order.begin());
    const std::size_t count = order.size();
    return order[backwards ? (place + count - 1) % count : (place + 1) % count];
}

std::optional<std::size_t> nearestToward(const std::vector<FocusSpot>& spots, std::size_t from,
                                         FocusDirection direction) {
    if (from >= spots.size()) return std::nullopt;
    const Rect& source = spots[from].box;
    const Extent sourceAlong = along(source, direction);
    const Extent sourceAcross = across(source, direction);
    const Vec2 sourceMiddle = middle(source);

    std::optional<std::size_t> best;
    bool bestInLine = false;
    float bestScore = 0;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        if (i == from) continue;
        const Extent spotAlong = along(spots[i].box, direction);
        // That way: both its ends lie beyond the focused box's.
        if (spotAlong.nearEnd <= sourceAlong.nearEnd + kSameLine || spotAlong.farEnd <= sourceAlong.farEnd + kSameLine) {
            continue;
        }
        const Extent spotAcross = across(spots[i].box, direction);
        const bool inLine = spotAcross.nearEnd < sourceAcross.farEnd && sourceAcross.nearEnd < spotAcross.farEnd;
        const float gap = std::max(0.0f, spotAlong.nearEnd - sourceAlong.farEnd);
        const Vec2 offset = middle(spots[i].box) - sourceMiddle;
        const bool sideways = direction == FocusDirection::Left || direction == FocusDirection::Right;
        const float aside = sideways ? offset.y : offset.x;
        const float score = kAlongWeight * gap * gap + aside * aside;
        if (!best || (inLine && !bestInLine) || (inLine == bestInLine && score < bestScore)) {
            best = i;
            bestInLine = inLine;
            bestScore = score;
        }
    }
    return best;
}

} // namespace engine
