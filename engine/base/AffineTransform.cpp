/*
 * Does the two longer jobs of the transform: boxing a transformed rectangle and undoing a
 * transform.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>

namespace engine {

Rect AffineTransform::apply(const Rect& r) const {
    // Under rotation or a flip any corner can become an extreme, so all four are mapped.
    const Vec2 corners[] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                            apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::inverse() const {
    const float det = a * d - b * c;
    if (det == 0.0f) return identity();
    const float k = 1.0f / det;
    // Scale 2 with tx 10 inverts to scale 0.5 with tx -5.
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

} // namespace engine
