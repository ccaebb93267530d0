/*
 * Cuts textured triangles into pieces that each lie in one texture tile. TileMesh finds the tiles
 * a triangle spans, clips it into columns along u and each column into rows along v, and Emit
 * appends each piece to the output as a fan of triangles. Pieces share no vertices, since the same
 * point needs different texture coordinates on either side of a tile line.
 */
#include "platform/render/MeshTiling.h"

#include <algorithm>
#include <cmath>

namespace platform::render {
namespace {

struct Corner {
    Vector2 position;
    Vector2 uv;
};
using Polygon = std::vector<Corner>;

// Keeps the part of the polygon where uv[axis] * side >= limit * side (Sutherland-Hodgman).
// Position and texture coordinate are both affine across a triangle, so cutting in texture
// space and interpolating the position is exact.
Polygon Clip(const Polygon& in, int axis, float limit, float side) {
    Polygon out;
    // With side 1 this keeps what is at or above the limit, with -1 what is at or below it. A
    // corner on the line is inside both ways, so neighbouring pieces meet without a gap.
    const auto inside = [&](const Corner& c) { return (c.uv[axis] - limit) * side >= 0; };
    for (std::size_t i = 0; i < in.size(); ++i) {
        const Corner& a = in[i];
        const Corner& b = in[(i + 1) % in.size()];
        const bool aIn = inside(a), bIn = inside(b);
        if (aIn)
            out.push_back(a);
        if (aIn != bIn) {
            // One end is inside and the other is not, so the divisor cannot be zero. Going from
            // 0.5 to 2.5 with the limit at 1, t is 0.25.
            const float t = (limit - a.uv[axis]) / (b.uv[axis] - a.uv[axis]);
            out.push_back({a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t});
        }
    }
    return out;
}

// Makes the coordinates local to the tile and flips v: (2.25, 3.75) in tile (2, 3) becomes (0.25,
// 0.25). The clamp absorbs rounding at the cuts and flattens whatever a triangle kept whole has
// beyond its first tile. Fewer than three corners cover nothing and are dropped.
void Emit(const Polygon& piece, Vector2 tile, TiledMesh& out) {
    if (piece.size() < 3)
        return;
    const int first = static_cast<int>(out.positions.size());
    for (const Corner& c : piece) {
        out.positions.push_back(c.position);
        const Vector2 local = c.uv - tile;
        out.uvs.push_back(
            {std::clamp(local.x, 0.0f, 1.0f), std::clamp(1.0f - local.y, 0.0f, 1.0f)});
    }
    for (std::size_t i = 1; i + 1 < piece.size(); ++i) {
        out.indices.push_back(first);
        out.indices.push_back(first + static_cast<int>(i));
        out.indices.push_back(first + static_cast<int>(i) + 1);
    }
}

// The tiles a span of texture space touches: [floor(lo), ceil(hi)), at least one.
void TileRange(float lo, float hi, int& first, int& last) {
    // 0.5 to 2.25 gives tiles 0 to 2. 0 to 1 gives tile 0 alone, as a span ending on a line does
    // not enter the next tile. A span of no width at 2 still gives tile 2.
    first = static_cast<int>(std::floor(lo));
    last = std::max(first, static_cast<int>(std::ceil(hi)) - 1);
}

} // namespace

TiledMesh TileMesh(std::span<const Vector2> positions, std::span<const Vector2> uvs,
                   std::span<const int> indices, int maxTiles) {
    TiledMesh out;
    const int count = static_cast<int>(std::min(positions.size(), uvs.size()));
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        Polygon triangle;
        for (int k = 0; k < 3; ++k) {
            const int i = indices[t + k];
            if (i < 0 || i >= count)
                break;
            triangle.push_back({positions[i], uvs[i]});
        }
        if (triangle.size() != 3)
            continue; // an index outside the vertex list: draw what is sound
        Vector2 lo = triangle[0].uv, hi = lo;
        for (const Corner& c : triangle) {
            lo = glm::min(lo, c.uv);
            hi = glm::max(hi, c.uv);
        }
        int u0, u1, v0, v1;
        TileRange(lo.x, hi.x, u0, u1);
        TileRange(lo.y, hi.y, v0, v1);
        // Multiplied as long long, since the product of two wide spans may not fit an int.
        if (static_cast<long long>(u1 - u0 + 1) * (v1 - v0 + 1) > maxTiles) {
            Emit(triangle, {static_cast<float>(u0), static_cast<float>(v0)}, out);
            continue;
        }
        // The outermost tiles need no cut on their outer side. For u from 0.5 to 2.25, column 0 is
        // cut at 1, column 1 at 1 and 2, and column 2 at 2.
        for (int u = u0; u <= u1; ++u) {
            Polygon column = triangle;
            if (u > u0)
                column = Clip(column, 0, static_cast<float>(u), 1);
            if (u < u1)
                column = Clip(column, 0, static_cast<float>(u + 1), -1);
            for (int v = v0; v <= v1 && column.size() >= 3; ++v) {
                Polygon piece = column;
                if (v > v0)
                    piece = Clip(piece, 1, static_cast<float>(v), 1);
                if (v < v1)
                    piece = Clip(piece, 1, static_cast<float>(v + 1), -1);
                Emit(piece, {static_cast<float>(u), static_cast<float>(v)}, out);
            }
        }
    }
    return out;
}

} // namespace platform::render
