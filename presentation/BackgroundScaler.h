#pragma once
// Scales a background drawn for one aspect to the screen's aspect, once, when it first runs.
#include "platform/core/Component.h"
#include "platform/core/Maths.h"

class BackgroundScaler : public platform::Component {
public:
    // Set in the scene: the size in pixels the background was drawn for (both non-zero), and
    // its scale at that aspect.
    platform::Vector2Int referenceResolution{1600, 900};
    platform::Vector3 scale{1, 1, 1};

    // Local scale = scale x (screen aspect / reference aspect) on all three axes.
    void Scale();

protected:
    void Start() override { Scale(); }
};
