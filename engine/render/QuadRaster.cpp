#include "engine/render/QuadRaster.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine::quadraster {

namespace {

// Where along a row a value a + b * x lies in [0, 1): the pixels x in
// [from, to) of the row, as doubles (the caller clamps and rounds).
void narrowTo(double a, double b, double& from, double& to) {
    if (std::fabs(b) < 1e-12) {
        if (a < 0 || a >= 1) to = from;  // the whole row lies outside
        return;
    }
    double enter = (0 - a) / b, leave = (1 - a) / b;
    if (enter > leave) std::swap(enter, leave);
    from = std::max(from, enter);
    to = std::min(to, leave);
}

} // namespace

std::optional<std::vector<std::uint32_t>> rasterise(const SDL_Surface* source, const SDL_Vertex* quad, int x, int y,
                                                    int w, int h) {
    if (source == nullptr || source->pixels == nullptr || SDL_MUSTLOCK(source) || source->format == nullptr ||
        source->format->format != SDL_PIXELFORMAT_ARGB8888 || w <= 0 || h <= 0) {
        return std::nullopt;
    }
    const double ox = quad[0].position.x - x, oy = quad[0].position.y - y;
    const double e1x = quad[1].position.x - quad[0].position.x, e1y = quad[1].position.y - quad[0].position.y;
    const double e3x = quad[3].position.x - quad[0].position.x, e3y = quad[3].position.y - quad[0].position.y;
    const double det = e1x * e3y - e1y * e3x;
    if (std::fabs(det) < 1e-9) return std::nullopt;
    // A pixel (px, py) lies at s along the first edge, t along the other.
    const double sx = e3y / det, sy = -e3x / det, tx = -e1y / det, ty = e1x / det;
    // Texels along each edge, from the first corner.
    const double u0 = quad[0].tex_coord.x * source->w, v0 = quad[0].tex_coord.y * source->h;
    const double du1 = (quad[1].tex_coord.x - quad[0].tex_coord.x) * source->w;
    const double dv1 = (quad[1].tex_coord.y - quad[0].tex_coord.y) * source->h;
    const double du3 = (quad[3].tex_coord.x - quad[0].tex_coord.x) * source->w;
    const double dv3 = (quad[3].tex_coord.y - quad[0].tex_coord.y) * source->h;
    // The texels the quad shows (an atlas frame's), never its neighbours'.
    double uMin = source->w, uMax = 0, vMin = source->h, vMax = 0;
    for (int i = 0; i < 4; ++i) {
        uMin = std::min<double>(uMin, quad[i].tex_coord.x * source->w);
        uMax = std::max<double>(uMax, quad[i].tex_coord.x * source->w);
        vMin = std::min<double>(vMin, quad[i].tex_coord.y * source->h);
        vMax = std::max<double>(vMax, quad[i].tex_coord.y * source->h);
    }
    const int firstU = std::clamp(static_cast<int>(std::floor(uMin)), 0, source->w - 1);
    const int lastU = std::clamp(static_cast<int>(std::ceil(uMax)) - 1, firstU, source->w - 1);
    const int firstV = std::clamp(static_cast<int>(std::floor(vMin)), 0, source->h - 1);
    const int lastV = std::clamp(static_cast<int>(std::ceil(vMax)) - 1, firstV, source->h - 1);

    std::vector<std::uint32_t> picture(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    const auto* texels = static_cast<const std::uint8_t*>(source->pixels);
    constexpr double kOne = 65536.0;  // texel steps in 16.16 fixed point
    for (int row = 0; row < h; ++row) {
        // At the centre of pixel (0, row): s = s0 + sx * px, t likewise.
        const double cy = row + 0.5 - oy, cx = 0.5 - ox;
        const double s0 = sx * cx + sy * cy, t0 = tx * cx + ty * cy;
        double from = 0, to = w;
        narrowTo(s0, sx, from, to);
        narrowTo(t0, tx, from, to);
        const int first = std::max(0, static_cast<int>(std::ceil(from)));
        const int end = std::min(w, static_cast<int>(std::ceil(to)));
        if (first >= end) continue;
        const double s = s0 + sx * first, t = t0 + tx * first;
        auto u = static_cast<std::int64_t>((u0 + du1 * s + du3 * t) * kOne);
        auto v = static_cast<std::int64_t>((v0 + dv1 * s + dv3 * t) * kOne);
        const auto du = static_cast<std::int64_t>((du1 * sx + du3 * tx) * kOne);
        const auto dv = static_cast<std::int64_t>((dv1 * sx + dv3 * tx) * kOne);
        std::uint32_t* out = picture.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(w);
        for (int px = first; px < end; ++px, u += du, v += dv) {
            const int tu = std::clamp(static_cast<int>(u >> 16), firstU, lastU);
            const int tv = std::clamp(static_cast<int>(v >> 16), firstV, lastV);
            out[px] = reinterpret_cast<const std::uint32_t*>(texels + static_cast<std::ptrdiff_t>(tv) * source->pitch)[tu];
        }
    }
    return picture;
}

} // namespace engine::quadraster
