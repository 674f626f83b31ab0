/*
 * Collects coloured shapes as triangles in node space and sends them to the renderer in one call.
 * Segments, dots and polygons end up in addTriangle, which fills the shared vertex and index
 * arrays; polygons are first cut up by triangulatePolygon. draw() transforms and tints a copy, so
 * the stored shapes can be drawn again with another state.
 */
#include "engine/render/DrawNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// A dot is a fan of this many triangles, 11.25 degrees each. A segment draws two dots, so raising
// the number costs twice there.
constexpr int kCircleSegments = 32;

// Twice the signed area of the triangle o, a, b, positive when it turns counter-clockwise with y
// up: (0,0), (1,0), (0,1) gives 1.
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Expects a counter-clockwise triangle. Points on an edge count as inside, so a corner that
// touches a candidate ear blocks it.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// The shoelace sum, positive for counter-clockwise points. The modulo joins the last point to the
// first; the unit square sums to 2 and gives 1.
float signedArea(const std::vector<Vec2>& points) {
    float area = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

} // namespace

// Ear clipping: fine for the handful of points shapes of the game have.
std::vector<int> triangulatePolygon(const std::vector<Vec2>& points) {
    std::vector<int> result;
    if (points.size() < 3 || std::fabs(signedArea(points)) < 1e-6f) return result;
    std::vector<int> ring(points.size());
    for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
    // The corner and inside tests assume counter-clockwise order. Turning the ring of indices
    // round, not the points, keeps the results valid for the caller's array.
    if (signedArea(points) < 0) std::reverse(ring.begin(), ring.end());
    // A round clips one corner or ends the loop, so five points take at most two rounds, well
    // below this bound of 25.
    std::size_t guard = ring.size() * ring.size();
    while (ring.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const int ia = ring[(i + ring.size() - 1) % ring.size()];
            const int ib = ring[i];
            const int ic = ring[(i + 1) % ring.size()];
            const Vec2 a = points[static_cast<std::size_t>(ia)];
            const Vec2 b = points[static_cast<std::size_t>(ib)];
            const Vec2 c = points[static_cast<std::size_t>(ic)];
            if (cross(a, b, c) <= 0) continue;  // a reflex corner is no ear
            bool empty = true;
            for (int other : ring) {
                // Skips the ear's own corners, which lie on its edges and would count as inside.
                if (other == ia || other == ib || other == ic) continue;
                if (insideTriangle(points[static_cast<std::size_t>(other)], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            // For the counter-clockwise square 0, 1, 2, 3 the first ear is 3, 0, 1. That leaves 1,
            // 2, 3, which is added after the loop.
            result.insert(result.end(), {ia, ib, ic});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            // Erasing shifts the ring under i, so the search starts again from the front.
            break;
        }
        if (!clipped) break;  // not a simple polygon; draw what was found
    }
    if (ring.size() == 3) result.insert(result.end(), {ring[0], ring[1], ring[2]});
    return result;
}

void DrawNode::addTriangle(Vec2 a, Vec2 b, Vec2 c, Color4B color) {
    const Color4B rgba{color.r, color.g, color.b, color.a};
    // Taken before the push, so the indices point at the three new vertices: the second triangle
    // gets 3, 4, 5.
    const int base = static_cast<int>(vertices_.size());
    for (Vec2 p : {a, b, c}) vertices_.push_back(DrawVertex{p.x, p.y, rgba, 0, 0});
    indices_.insert(indices_.end(), {base, base + 1, base + 2});
}

void DrawNode::drawDot(Vec2 centre, float radius, Color4B color) {
    for (int i = 0; i < kCircleSegments; ++i) {
        const float t0 = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kCircleSegments;
        const float t1 = 2 * std::numbers::pi_v<float> * static_cast<float>(i + 1) / kCircleSegments;
        addTriangle(centre, centre + Vec2{std::cos(t0), std::sin(t0)} * radius,
                    centre + Vec2{std::cos(t1), std::sin(t1)} * radius, color);
    }
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color4B color) {
    const Vec2 along = to - from;
    const float length = along.length();
    // Equal ends would divide by zero below; such a segment is drawn as its end dots alone.
    if (length > 0) {
        // The direction turned a quarter and scaled to the radius: from (0,0) to (10,0) with
        // radius 2 it is (0,2), so the body is 4 wide.
        const Vec2 normal = Vec2{-along.y, along.x} * (radius / length);
        addTriangle(from + normal, from - normal, to - normal, color);
        addTriangle(from + normal, to - normal, to + normal, color);
    }
    drawDot(from, radius, color);
    drawDot(to, radius, color);
}

void DrawNode::drawSolidPoly(const std::vector<Vec2>& points, Color4B fill, float borderWidth, Color4B border) {
    const std::vector<int> triangles = triangulatePolygon(points);
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        addTriangle(points[static_cast<std::size_t>(triangles[i])], points[static_cast<std::size_t>(triangles[i + 1])],
                    points[static_cast<std::size_t>(triangles[i + 2])], fill);
    }
    if (borderWidth <= 0) return;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // drawSegment takes a radius, hence half the width; the border lies half inside and half
        // outside the edge. The modulo closes the outline.
        drawSegment(points[i], points[(i + 1) % points.size()], borderWidth / 2, border);
    }
}

void DrawNode::clear() {
    vertices_.clear();
    indices_.clear();
}

void DrawNode::draw(Renderer& renderer, const DrawState& state) {
    if (vertices_.empty() || state.opacity == 0) return;
    std::vector<DrawVertex> world(vertices_);
    for (DrawVertex& v : world) {
        const Vec2 p = state.world.apply({v.x, v.y});
        v.x = p.x;
        v.y = p.y;
        v.color.r = multiplyChannel(v.color.r, state.color.r);
        v.color.g = multiplyChannel(v.color.g, state.color.g);
        v.color.b = multiplyChannel(v.color.b, state.color.b);
        v.color.a = multiplyChannel(v.color.a, state.opacity);
    }
    renderer.drawTriangles(nullptr, world.data(), static_cast<int>(world.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
}

} // namespace engine
