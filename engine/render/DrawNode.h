#pragma once
// Shapes drawn in the node's own space: thick segments with round ends,
// filled dots, filled polygons (convex or not) with an optional border.
// Shapes stay until clear(); the node's tint and opacity apply on top.

#include "engine/core/Node.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

class DrawNode : public Node, public Drawable {
public:
    static RefPtr<DrawNode> create() { return makeRef<DrawNode>(); }

    void drawSegment(Vec2 from, Vec2 to, float radius, Color4B color);
    void drawDot(Vec2 centre, float radius, Color4B color);
    // A simple polygon (no crossing edges), points in either winding order.
    void drawSolidPoly(const std::vector<Vec2>& points, Color4B fill, float borderWidth = 0, Color4B border = {});
    void clear();

    std::size_t triangleCount() const { return indices_.size() / 3; }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void addTriangle(Vec2 a, Vec2 b, Vec2 c, Color4B color);

    std::vector<DrawVertex> vertices_;  // node space
    std::vector<int> indices_;
};

// Triangles (index triples into points) covering a simple polygon; empty when
// the polygon has fewer than 3 points or no area.
std::vector<int> triangulatePolygon(const std::vector<Vec2>& points);

} // namespace engine
