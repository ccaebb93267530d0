#pragma once
// SDL_RenderGeometry clamps texture coordinates to the picture, but our meshes tile their
// texture (one tile per unit of texture space). So every triangle is cut along the whole-number
// lines of texture space; each piece then lies in one tile and gets coordinates inside it.
#include "platform/core/Maths.h"

#include <span>
#include <vector>

namespace platform::render {

struct TiledMesh {
    std::vector<Vector2> positions;
    std::vector<Vector2> uvs; // inside one tile, [0, 1], v down as pictures are stored
    std::vector<int> indices;
};

// `uvs` are in tiles with v up. A triangle that would cover more than `maxTiles` tiles is kept
// whole, its coordinates clamped to its first tile, rather than cut into thousands.
TiledMesh TileMesh(std::span<const Vector2> positions, std::span<const Vector2> uvs,
                   std::span<const int> indices, int maxTiles = 4096);

} // namespace platform::render
