#include "board/GridRendererMesh.h"

#include "platform/core/SceneObject.h"

#include <algorithm>

using namespace platform;

namespace Corvane {

void GridRendererMesh::OnEnable() {
    if (auto* renderer = GetComponent<MeshRenderer>())
        renderer->SetEnabled(true);
}

void GridRendererMesh::OnDisable() {
    if (auto* renderer = GetComponent<MeshRenderer>())
        renderer->SetEnabled(false);
}

bool GridRendererMesh::ShouldRender() {
    if (!m_vertices || m_renderedWidth != m_width)
        return true;
    return GridRenderer::ShouldRender();
}

void GridRendererMesh::RenderForced() {
    const Corvane::Grid* grid = Grid();
    if (grid == nullptr)
        return;
    m_Mesh = std::make_shared<Mesh>();
    m_Mesh->name = "Procedural Grid";
    if (auto* filter = GetComponent<MeshFilter>())
        filter->mesh = m_Mesh;
    m_vertices.emplace();

    // The lines follow the cells: the board counts rows downwards (a negative Normal.y), and
    // lines drawn from the start corner towards +y would then lie beside the board. Drawing
    // from the lower-left corner of the rectangle the cells cover keeps both the placement
    // and the winding of every rectangle, and is the plain case for non-negative normals.
    const Vector2 s = grid->LocalStartPosition();
    const Vector2 c = grid->CellSize();
    const int nx = grid->MatrixSize().x;
    const int ny = grid->MatrixSize().y;
    const Vector2 far{s.x + static_cast<float>(Corvane::Grid::Sign(grid->Normal().x)) * c.x *
                                static_cast<float>(nx),
                      s.y + static_cast<float>(Corvane::Grid::Sign(grid->Normal().y)) * c.y *
                                static_cast<float>(ny)};
    const Vector2 origin{std::min(s.x, far.x), std::min(s.y, far.y)};

    for (int j = 0; j <= ny; ++j) {
        const float y = origin.y + c.y * static_cast<float>(j);
        AddRenderLine({origin.x, y}, {origin.x + c.x * static_cast<float>(nx), y}, {0, 1}, 1);
    }
    for (int i = 0; i <= nx; ++i) {
        const float x = origin.x + c.x * static_cast<float>(i);
        AddRenderLine({x, origin.y}, {x, origin.y + c.y * static_cast<float>(ny)}, {-1, 0}, -1);
    }
    m_Mesh->vertices = *m_vertices;

    m_triangles.emplace();
    const int count = static_cast<int>(m_vertices->size());
    for (int k = 0; k < count; k += 4) {
        m_triangles->insert(m_triangles->end(), {k, k + 2, k + 3, k, k + 3, k + 1});
    }
    m_Mesh->indices = *m_triangles;

    m_renderedWidth = m_width;
    GridRenderer::RenderForced();
}

void GridRendererMesh::AddRenderLine(Vector2 start, Vector2 end, Vector2 normal,
                                     int extraWidthSign) {
    const float w = m_width;
    const Vector2 h = normal * w * 0.5f;
    const Vector2 d{normal.y, normal.x};
    const Vector2 e = d * static_cast<float>(extraWidthSign) * 0.5f * w;
    for (const Vector2 v : {start + h - e, start - h - e, end + h + e, end - h + e})
        m_vertices->push_back({v.x, v.y, 0});
}

} // namespace Corvane
