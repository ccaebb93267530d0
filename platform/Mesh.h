#pragma once
// A triangle mesh in the object's local space, held by a MeshFilter and drawn by the
// MeshRenderer beside it with its own copy of a material.
#include "platform/SpriteAsset.h"
#include "platform/core/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

struct Mesh {
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<int> indices; // three per triangle
};

struct Material {
    Color color{1, 1, 1, 1};
    Sprite texture;              // optional; tiled over the mesh's local x/y (1 unit = 1 tile)
    Vector2 textureOffset{0, 0}; // main texture offset, in tiles
};

class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;
};

class MeshRenderer : public Component {
public:
    Material& GetMaterial() { return m_material; }
    const Material& GetMaterial() const { return m_material; }
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

private:
    Material m_material;
    int m_sortingOrder = 0;
};

} // namespace platform
