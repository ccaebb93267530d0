#pragma once
// Blends the camera's view size between one for 4:3 (and narrower) screens and one for 16:9
// (and wider) screens, when it first runs and again whenever the screen changes shape (a
// desktop window resized, a phone turned). However narrow the screen, the view keeps at least
// MinHalfWidth either side of MinWidthCentreX. On a screen taller than wide (a phone held
// upright) with a portrait frame set, the view instead shows that world box as large as the
// screen allows, centred in what the interface's top strip leaves below it. The background
// follows the view and grows to cover it.
#include "platform/Camera.h"
#include "platform/SpriteRenderer.h"
#include "platform/core/Component.h"
#include "platform/core/Rect.h"

#include <optional>

namespace platform {
class Canvas;
}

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

    // Upright screens: the world box to show whole (x, y its bottom-left corner), with
    // `portraitMargin` world units clear beside it (x) and above and below it (y), below
    // `portraitTopStrip` units of `hud`'s canvas (the labels and buttons along the top). Without a
    // box, upright screens blend as the others do.
    std::optional<platform::Rect> portraitFrame;
    platform::Vector2 portraitMargin{0, 0};
    float portraitTopStrip = 0;
    platform::Ref<platform::Canvas> hud; // unset: the default canvas's scale

    // The view size for a screen aspect (width / height).
    float SizeForAspect(float aspect) const;

protected:
    void Start() override { Fit(); }
    void Update() override;

private:
    void Fit();
    // The view's half height and centre for an upright screen, framing portraitFrame.
    std::pair<float, platform::Vector2> FramePortrait(platform::Vector2Int screen) const;
    platform::Vector2Int m_fittedScreen{0, 0};
    std::optional<platform::Vector3> m_home; // the camera's place when the height decides
    std::optional<platform::Vector3> m_backgroundHome;
};
