#pragma once
// One frame as a list of drawing commands in screen pixels (y down), back to front. Built from
// the scene by BuildDrawList; the SDL backend rasterises it, the headless one records it.
#include "platform/SpriteAsset.h"
#include "platform/TextStyle.h"
#include "platform/core/Rect.h"

#include <string>
#include <vector>

namespace platform {

class Scene;

struct DrawCommand {
    enum class Kind { Sprite, Mesh, Text, Fill };
    Kind kind = Kind::Sprite;
    Sprite sprite;             // Sprite; Mesh texture (optional)
    Rect dest;                 // screen pixels: x, y = top-left
    float rotation = 0;        // degrees, counter-clockwise on screen, about `pivot`
    Vector2 pivot{0.5f, 0.5f}; // fraction of dest, from its top-left
    Color color{1, 1, 1, 1};
    bool flipHorizontal = false; // Sprite
    bool clipped = false;
    Rect clip; // screen pixels
    // Text
    std::string text;
    Font font;
    float fontPixels = 0;
    TextAlign horizontal = TextAlign::Center;
    TextAlign vertical = TextAlign::Center;
    bool wrap = true;
    // Mesh: positions in screen pixels, texture coordinates in tiles
    std::vector<Vector2> positions;
    std::vector<Vector2> uvs;
    std::vector<int> indices;
    std::string objectName; // the scene object it came from (for tests and screenshots)
};

struct DrawList {
    Color clearColor{0, 0, 0, 1};
    Vector2Int screen{0, 0};
    std::vector<DrawCommand> commands;
};

// World first (sprites, meshes, particles by sorting order, then hierarchy order), then each
// canvas by its sorting order with its widgets in hierarchy order.
DrawList BuildDrawList(const Scene& scene, Vector2Int screen);

} // namespace platform
