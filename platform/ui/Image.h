#pragma once
#include "platform/SpriteAsset.h"
#include "platform/core/Component.h"
#include "platform/core/Maths.h"

namespace platform {

// Drawn as its sprite stretched over the rectangle (or fitted, with preserveAspect), or as a
// plain fill of `color` without a sprite. Fully transparent images draw nothing but still
// catch the pointer, which is how input-blocking panels work.
class Image : public Component {
public:
    Sprite sprite;
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    bool preserveAspect = false;
    bool flipHorizontal = false; // arrows that point the other way in right-to-left layouts
};

} // namespace platform
