/*
 * Works out which parts of the frame must be redrawn by matching the calls of two frames by hash.
 * Calls without a partner mark their bounds as dirty, and the dirty boxes are merged into a few
 * that do not overlap. The answer becomes a whole redraw when the order of the kept calls changed,
 * when the boxes cover too much, or when a box would cut a call that cannot be clipped exactly.
 */
#include "engine/render/FrameDiff.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

long long area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

SDL_Rect unionOf(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both{};
    SDL_UnionRect(&a, &b, &both);
    return both;
}

bool overlap(const SDL_Rect& a, const SDL_Rect& b) { return SDL_HasIntersection(&a, &b) == SDL_TRUE; }

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The calls of `from` found in `in` (each found once), in the order of
// `from`; the others' bounds go to `dirty`.
std::vector<std::uint64_t> keptCalls(const std::vector<DrawnCall>& from, const std::vector<DrawnCall>& in,
                                     std::vector<SDL_Rect>& dirty) {
    std::unordered_map<std::uint64_t, int> available;
    available.reserve(in.size());
    // Counts rather than a plain set, so repeated calls pair off one to one: three equal calls
    // against two keep two, and the third is dirty.
    for (const DrawnCall& call : in) ++available[call.hash];
    std::vector<std::uint64_t> kept;
    kept.reserve(from.size());
    for (const DrawnCall& call : from) {
        auto it = available.find(call.hash);
        if (it != available.end() && it->second > 0) {
            --it->second;
            kept.push_back(call.hash);
        } else if (call.bounds.w > 0 && call.bounds.h > 0) {
            dirty.push_back(call.bounds);
        }
    }
    return kept;
}

} // namespace

std::vector<SDL_Rect> FrameDiff::merged(std::vector<SDL_Rect> rects) {
    rects.erase(std::remove_if(rects.begin(), rects.end(), [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }),
                rects.end());
    // Many small changes (a shower of hairballs): one box is cheaper to
    // work out than the best few, and not much larger.
    constexpr std::size_t kManyRects = 64;
    if (rects.size() > kManyRects) {
        SDL_Rect box = rects.front();
        for (const SDL_Rect& r : rects) box = unionOf(box, r);
        return {box};
    }
    // Each pass merges at most one pair and starts again, because the grown box may now reach
    // boxes already checked. Every merge removes a box, so the loop ends.
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t i = 0; i < rects.size() && !changed; ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                if (!overlap(rects[i], rects[j])) continue;
                rects[i] = unionOf(rects[i], rects[j]);
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                changed = true;
                break;
            }
        }
        if (changed || rects.size() <= kMostRects) continue;
        // Too many: merge the pair whose box grows least.
        std::size_t bestI = 0, bestJ = 1;
        // Negative means no pair yet. No boxes overlap at this point, so a union is at least as
        // large as its two parts and a real growth is never negative.
        long long bestGrowth = -1;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                // Two 10 by 10 boxes with a gap of 10 between them, side by side, have a union of
                // 30 by 10, so the growth is 300 - 200 = 100.
                const long long growth = area(unionOf(rects[i], rects[j])) - area(rects[i]) - area(rects[j]);
                if (bestGrowth < 0 || growth < bestGrowth) {
                    bestGrowth = growth;
                    bestI = i;
                    bestJ = j;
                }
            }
        }
        rects[bestI] = unionOf(rects[bestI], rects[bestJ]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestJ));
        changed = true;
    }
    return rects;
}

Redraw FrameDiff::between(const std::vector<DrawnCall>& before, const std::vector<DrawnCall>& now, int frameW,
                          int frameH) {
    Redraw redraw;
    std::vector<SDL_Rect> dirty;
    // The first pass collects where vanished calls were, the second where new ones are. A moved
    // call has a new hash and so marks both its old and its new place.
    const auto keptBefore = keptCalls(before, now, dirty);
    const auto keptNow = keptCalls(now, before, dirty);
    // What stayed was drawn in another order: where it overlaps, the
    // picture changed, and finding out where is not worth it.
    if (keptBefore != keptNow) {
        redraw.whole = true;
        return redraw;
    }
    const SDL_Rect frame{0, 0, frameW, frameH};
    for (SDL_Rect& r : dirty) {
        // Boxes outside the frame become empty here and are dropped by merged().
        if (!SDL_IntersectRect(&r, &frame, &r)) r = SDL_Rect{0, 0, 0, 0};
    }
    redraw.rects = merged(std::move(dirty));
    // The merged boxes do not overlap, so the plain sum counts no pixel twice.
    long long total = 0;
    for (const SDL_Rect& r : redraw.rects) total += area(r);
    if (static_cast<double>(total) > kLargestShare * static_cast<double>(area(frame))) {
        redraw.whole = true;
        redraw.rects.clear();
        return redraw;
    }
    // Such a call may stay untouched or be redrawn entirely inside one box, but not be cut by a
    // box's edge: the redrawn part would not match the pixels kept beside it. Only the present
    // frame's calls matter, as the earlier ones are not drawn again.
    for (const DrawnCall& call : now) {
        if (call.clipExact) continue;
        for (const SDL_Rect& r : redraw.rects) {
            if (overlap(r, call.bounds) && !contains(r, call.bounds)) {
                redraw.whole = true;
                redraw.rects.clear();
                return redraw;
            }
        }
    }
    return redraw;
}

} // namespace engine
