#pragma once
// One frame as a list of drawing commands in screen pixels (y down), back to front. Built from
// the scene by BuildDrawList; the SDL backend rasterises it, the headless one records it.
#include "platform/SpriteAsset.h"
#include "platform/TextStyle.h"
#include "platform/core/Rect.h"

#include <string>
#include <variant>
#include <vector>

namespace platform {

class Scene;

// Every command is in screen pixels, y down; rectangles give their top-left corner.
struct SpriteCommand {
    Sprite sprite;
    Rect dest;
    float rotation = 0;        // degrees, counter-clockwise on screen, about `pivot`
    Vector2 pivot{0.5f, 0.5f}; // fraction of dest, from its top-left
    Color color{1, 1, 1, 1};
    bool flipHorizontal = false;
    friend bool operator==(const SpriteCommand&, const SpriteCommand&) = default;
};

// Triangles, plain or textured: positions in screen pixels, texture coordinates in tiles.
struct MeshCommand {
    Sprite texture; // none: a plain fill of `color`
    Color color{1, 1, 1, 1};
    std::vector<Vector2> positions;
    std::vector<Vector2> uvs;
    std::vector<int> indices;
    friend bool operator==(const MeshCommand&, const MeshCommand&) = default;
};

struct TextCommand {
    std::string text;
    Font font;
    float fontPixels = 0;
    // The smallest size the text may be set at to fit its box (0: 70 % of fontPixels); a
    // smaller fontPixels is raised to it.
    float minPixels = 0;
    Rect dest; // the label's box: the text fits into it and aligns inside it
    Color color{1, 1, 1, 1};
    TextAlign horizontal = TextAlign::Center;
    TextAlign vertical = TextAlign::Center;
    bool wrap = true;
    friend bool operator==(const TextCommand&, const TextCommand&) = default;
};

// A rectangle of plain colour (an image without a picture).
struct FillCommand {
    Rect dest;
    float rotation = 0;
    Vector2 pivot{0.5f, 0.5f};
    Color color{1, 1, 1, 1};
    friend bool operator==(const FillCommand&, const FillCommand&) = default;
};

struct DrawCommand {
    using Shape = std::variant<SpriteCommand, MeshCommand, TextCommand, FillCommand>;
    Shape shape;
    bool clipped = false;
    Rect clip;              // screen pixels, when clipped
    std::string objectName; // the scene object it came from (for tests and screenshots)
    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

struct DrawList {
    Color clearColor{0, 0, 0, 1};
    Vector2Int screen{0, 0};
    float pixelRatio = 1; // screen pixels per point
    std::vector<DrawCommand> commands;
    friend bool operator==(const DrawList&, const DrawList&) = default;
};

// World first (sprites, meshes, particles by sorting order, then hierarchy order), then each
// canvas by its sorting order with its widgets in hierarchy order. `pixelRatio` sets the
// smallest size a label may shrink to (platform/ui/Text.h).
DrawList BuildDrawList(const Scene& scene, Vector2Int screen, float pixelRatio = 1);

} // namespace platform
