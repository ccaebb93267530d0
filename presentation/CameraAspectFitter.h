#pragma once
// Blends the camera's view size between one for 4:3 (and narrower) screens and one for 16:9
// (and wider) screens, when it first runs and again whenever the screen changes shape (a
// desktop window resized, a phone turned). However narrow the screen, the view keeps at least
// MinHalfWidth either side of MinWidthCentreX (on a phone held upright: the board, its tap and
// the cactus, as wide as the screen allows), and the background grows to cover a view that tall.
#include "platform/Camera.h"
#include "platform/SpriteRenderer.h"
#include "platform/core/Component.h"

#include <optional>

class CameraAspectFitter : public platform::Component {
public:
    // Set in the scene.
    platform::Ref<platform::Camera> camera;
    float UltraWideSize = 5;
    float StandardSize = 5;
    float MinHalfWidth = 0;
    float MinWidthCentreX = 0; // where the view centres while the width decides its size
    platform::Ref<platform::SpriteRenderer> background; // optional
    platform::Vector2 backgroundSize{0, 0};             // its size on the screens it was drawn for

    // The view size for a screen aspect (width / height).
    float SizeForAspect(float aspect) const;

protected:
    void Start() override { Fit(); }
    void Update() override;

private:
    void Fit();
    platform::Vector2Int m_fittedScreen{0, 0};
    std::optional<platform::Vector3> m_home; // the camera's place when the height decides
};
