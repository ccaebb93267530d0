#pragma once
// A picture as the game refers to it: where it comes from and its natural size. The backend
// turns it into a texture at the resolution it is drawn at.
#include "platform/core/Maths.h"

#include <memory>
#include <string>

namespace platform {

struct SpriteAsset {
    std::string path;            // resource path without extension
    std::string file;            // the file on disk
    float width = 0, height = 0; // natural size in pixels
    Vector2 pivot{0.5f, 0.5f};   // fraction of the size
    float pixelsPerUnit = 100;   // world units: size / pixelsPerUnit
    // A sub-rectangle of another picture (x, y from the bottom-left, in pixels); empty = whole.
    float rectX = 0, rectY = 0, rectWidth = 0, rectHeight = 0;
    // A stand-in for a picture missing from the content (no file): drawn as a plain chequer.
    bool placeholder = false;
};

using Sprite = std::shared_ptr<const SpriteAsset>;

} // namespace platform
