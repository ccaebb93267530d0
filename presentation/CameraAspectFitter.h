#pragma once
// Blends the camera's view size between one for 4:3 (and narrower) screens and one for 16:9
// (and wider) screens, when it first runs and again whenever the screen changes shape (a
// desktop window resized, a phone turned).
#include "platform/Camera.h"
#include "platform/core/Component.h"

class CameraAspectFitter : public platform::Component {
public:
    // Set in the scene.
    platform::Ref<platform::Camera> camera;
    float UltraWideSize = 5;
    float StandardSize = 5;

    // The view size for a screen aspect (width / height).
    float SizeForAspect(float aspect) const;

protected:
    void Start() override { Fit(); }
    void Update() override;

private:
    void Fit();
    platform::Vector2Int m_fittedScreen{0, 0};
};
