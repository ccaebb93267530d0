#pragma once
// Draws the grid's lines as one mesh of thin rectangles, one per line, lengthened by half a
// line width at each end so that crossings and outer corners are filled.
#include "board/GridRenderer.h"
#include "platform/Mesh.h"

#include <memory>
#include <optional>
#include <vector>

namespace Corvane {

class GridRendererMesh : public GridRenderer {
public:
    // Editor-set: line thickness in the grid's local units.
    float m_width = 0.5f;

    bool ShouldRender() override;
    void RenderForced() override;

    const std::shared_ptr<platform::Mesh>& GetMesh() const { return m_Mesh; }
    const std::optional<std::vector<platform::Vector3>>& Vertices() const { return m_vertices; }
    const std::optional<std::vector<int>>& Triangles() const { return m_triangles; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AddRenderLine(platform::Vector2 start, platform::Vector2 end, platform::Vector2 normal,
                       int extraWidthSign);

    std::shared_ptr<platform::Mesh> m_Mesh;
    std::optional<std::vector<platform::Vector3>> m_vertices;
    std::optional<std::vector<int>> m_triangles;
    float m_renderedWidth = 0;
};

} // namespace Corvane
