#pragma once
// Calls each of its arrangements with the screen's shape when it first runs and again whenever
// the shape changes: the screen turns between landscape and portrait (taller than wide: a phone
// held upright), or a window grows past a phone's size or shrinks to it. A menu puts its labels
// and buttons where they fit. Its canvas has changed its reference by then
// (platform/ui/Canvas.h).
#include "platform/core/Component.h"
#include "platform/core/Maths.h"

#include <functional>
#include <optional>
#include <vector>

namespace platform {
class RectTransform;
}

class OrientationLayout : public platform::Component {
public:
    struct Shape {
        bool portrait = false;
        // A phone's screen, under `PHONE_POINTS` on its short side: a canvas unit is so small
        // there that a button drawn for a mouse is too small for a finger, held either way.
        bool phone = false;
        friend bool operator==(const Shape&, const Shape&) = default;
    };
    static constexpr float PHONE_POINTS = 500;

    using Arrangement = std::function<void(bool portrait)>;
    using ShapedArrangement = std::function<void(const Shape&)>;
    // Applied at once in landscape, so the object is laid out before it first shows.
    void Add(Arrangement arrangement);
    void AddShaped(ShapedArrangement arrangement);
    // Moves `rect` to `portrait` on upright screens and back to where it is now on others, on
    // the mirrored side where the layout reads right to left.
    void Move(platform::RectTransform& rect, platform::Vector2 portrait);

    static bool IsPortrait(platform::Vector2Int screen) { return screen.y > screen.x; }
    static Shape ShapeOf(platform::Vector2Int screen, float pixelRatio);

protected:
    void Start() override { Arrange(); }
    void Update() override { Arrange(); }

private:
    void Arrange();
    std::vector<ShapedArrangement> m_arrangements;
    std::optional<Shape> m_shape;
};
