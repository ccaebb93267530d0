/*
 * Builds the drawing commands of a frame from the scene. The tree is walked once from its roots,
 * each visible sprite, mesh and particle becomes a command in screen pixels, and the commands are
 * sorted by sorting order. The interface is appended after that sort, so it lies over the world
 * whatever the sorting orders are.
 */
#include "platform/Camera.h"
#include "platform/DrawList.h"
#include "platform/DrawPassUi.h"
#include "platform/Mesh.h"
#include "platform/ParticleEmitter.h"
#include "platform/SpriteRenderer.h"
#include "platform/core/Scene.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

struct WorldItem {
    int order;
    std::size_t sequence;
    DrawCommand command;
};

class WorldProjector {
public:
    // The visible height is twice orthographicSize: at size 5 on a screen 1080 pixels high, one
    // unit is 108 pixels. Width uses the same scale, so a wider screen shows more world instead of
    // stretching it.
    WorldProjector(const Camera& camera, Vector2Int screen)
        : m_centre(camera.Owner().Position()), m_screen(screen),
          m_pixelsPerUnit(screen.y / (camera.orthographicSize * 2.0f)) {}

    // The camera's position lands in the middle of the screen. World y is subtracted because
    // screen y runs down.
    Vector2 ToScreen(const Vector3& world) const {
        return {m_screen.x * 0.5f + (world.x - m_centre.x) * m_pixelsPerUnit,
                m_screen.y * 0.5f - (world.y - m_centre.y) * m_pixelsPerUnit};
    }
    float Pixels(float units) const { return units * m_pixelsPerUnit; }

private:
    Vector3 m_centre;
    Vector2Int m_screen;
    float m_pixelsPerUnit;
};

DrawCommand WorldSprite(const WorldProjector& view, const Sprite& sprite, const Vector3& position,
                        Vector2 worldSize, float rotation, const Color& color,
                        const std::string& name) {
    SpriteCommand c;
    c.sprite = sprite;
    // A negative scale still gives a positive size here.
    const float w = view.Pixels(std::fabs(worldSize.x));
    const float h = view.Pixels(std::fabs(worldSize.y));
    const Vector2 pivot = sprite ? sprite->pivot : Vector2(0.5f, 0.5f);
    // Sprite pivots count from the bottom, command pivots from the top.
    c.pivot = {pivot.x, 1.0f - pivot.y};
    const Vector2 at = view.ToScreen(position);
    // Places the rectangle so that its pivot falls on the object's position. With a size of 100 by
    // 200, a flipped pivot of (0.5, 1) and the point (300, 400), the corner is (250, 200).
    c.dest = {at.x - c.pivot.x * w, at.y - c.pivot.y * h, w, h};
    c.rotation = rotation;
    c.color = color;
    return {c, false, {}, name};
}

void CollectWorld(const SceneObject& node, const WorldProjector& view,
                  std::vector<WorldItem>& out) {
    // Returning before the children are visited hides the whole branch.
    if (!node.ActiveSelf() || node.DestroyPending())
        return;
    for (const auto& component : node.Components()) {
        if (!component->Enabled())
            continue;
        if (auto* sr = dynamic_cast<const SpriteRenderer*>(component.get());
            sr && sr->GetSprite()) {
            const Vector3 scale = node.LossyScale();
            const Vector2 size = sr->Size() * Vector2(scale.x, scale.y);
            out.push_back({sr->SortingOrder(), out.size(),
                           WorldSprite(view, sr->GetSprite(), node.Position(), size, node.EulerZ(),
                                       sr->GetColor(), node.Name())});
        } else if (auto* mr = dynamic_cast<const MeshRenderer*>(component.get())) {
            auto* filter = node.GetComponent<MeshFilter>();
            if (!filter || !filter->mesh)
                continue;
            MeshCommand c;
            c.texture = mr->GetMaterial().texture;
            c.color = mr->GetMaterial().color;
            for (const Vector3& v : filter->mesh->vertices) {
                // Each vertex goes through the object's transform, so the command needs no
                // rotation of its own.
                c.positions.push_back(view.ToScreen(node.TransformPoint(v)));
                // Texture coordinates come from the untransformed vertex, so the pattern moves and
                // turns with the object, one tile per mesh unit; textureOffset shifts it.
                c.uvs.push_back(Vector2(v.x, v.y) + mr->GetMaterial().textureOffset);
            }
            c.indices = filter->mesh->indices;
            out.push_back({mr->SortingOrder(), out.size(), {std::move(c), false, {}, node.Name()}});
        } else if (auto* pe = dynamic_cast<const ParticleEmitter*>(component.get());
                   pe && pe->sprite) {
            for (const auto& p : pe->Particles()) {
                // Particles fade evenly with age: at 1.5 of 2 seconds a quarter is left, so an
                // emitter alpha of 0.8 is drawn at 0.2.
                const float fade = 1.0f - p.age / p.lifetime;
                out.push_back({pe->sortingOrder, out.size(),
                               WorldSprite(view, pe->sprite, p.position, {p.size, p.size}, 0,
                                           pe->color.WithAlpha(pe->color.a * fade), node.Name())});
            }
        }
    }
    for (const auto& child : node.Children())
        CollectWorld(*child, view, out);
}

} // namespace

DrawList BuildDrawList(const Scene& scene, Vector2Int screen, float pixelRatio) {
    DrawList list;
    list.screen = screen;
    list.pixelRatio = pixelRatio;
    const Camera* camera = scene.FindFirst<Camera>();
    // Without an active camera the world is left out and the default clear colour stays, but the
    // interface is still drawn.
    if (camera && camera->Owner().ActiveInHierarchy() && screen.y > 0) {
        list.clearColor = camera->background;
        WorldProjector view(*camera, screen);
        std::vector<WorldItem> items;
        for (const auto& root : scene.Roots())
            CollectWorld(*root, view, items);
        // The sort must be stable: items of equal order keep their tree order, so children are
        // drawn over their parents.
        std::stable_sort(items.begin(), items.end(),
                         [](const WorldItem& a, const WorldItem& b) { return a.order < b.order; });
        for (auto& item : items)
            list.commands.push_back(std::move(item.command));
    }
    AppendUiCommands(scene, screen, list);
    return list;
}

} // namespace platform
