#pragma once
// Calls each of its arrangements with `portrait` when it first runs and again whenever the
// screen turns between landscape and portrait (taller than wide: a phone held upright), so that
// a menu can put its labels and buttons where they fit. Its canvas has changed its reference by
// then (platform/ui/Canvas.h).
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
    using Arrangement = std::function<void(bool portrait)>;
    // Applied at once in landscape, so the object is laid out before it first shows.
    void Add(Arrangement arrangement);
    // Moves `rect` to `portrait` on upright screens and back to where it is now on others, on
    // the mirrored side where the layout reads right to left.
    void Move(platform::RectTransform& rect, platform::Vector2 portrait);

    static bool IsPortrait(platform::Vector2Int screen) { return screen.y > screen.x; }

protected:
    void Start() override { Arrange(); }
    void Update() override { Arrange(); }

private:
    void Arrange();
    std::vector<Arrangement> m_arrangements;
    std::optional<bool> m_portrait;
};
