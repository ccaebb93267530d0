/*
 * Fits an orthographic camera to the screen's pixel size. Update calls Fit when that size differs
 * from the last one fitted; Fit takes the view from FramePortrait or SizeForAspect, then moves and
 * enlarges the background to match. Positions are worked out from the places recorded at the first
 * fit, so repeated fits do not drift.
 */
#include "presentation/CameraAspectFitter.h"

#include "platform/Video.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "presentation/OrientationLayout.h"

#include <algorithm>

using namespace platform;

float CameraAspectFitter::SizeForAspect(float aspect) const {
    // (aspect - 4/3) / (16/9 - 4/3), in single precision as the scenes were tuned with.
    const float t = std::clamp((aspect - 1.3333334f) / 0.44444442f, 0.0f, 1.0f);
    const float blended = StandardSize + (UltraWideSize - StandardSize) * t;
    // Half the view's width is its size times the aspect, so a MinHalfWidth of 8 at aspect 1.25
    // needs a size of at least 6.4.
    return aspect > 0 ? std::max(blended, MinHalfWidth / aspect) : blended;
}

std::pair<float, Vector2> CameraAspectFitter::FramePortrait(Vector2Int screen) const {
    const Rect& box = *portraitFrame;
    const Vector2 size(screen);
    const Canvas& canvas = hud ? *hud : Canvas::Fallback();
    // The share of the screen's height left under the top strip.
    const float below =
        std::clamp(1.0f - portraitTopStrip * canvas.ScaleFactor(screen) / size.y, 0.1f, 1.0f);
    const float width = box.width + 2 * portraitMargin.x;
    const float height = box.height + 2 * portraitMargin.y;
    const float half = std::max(width * size.y / size.x, height / below) * 0.5f;
    // The box sits in the middle of the part below the strip.
    const Vector2 centre = box.Center();
    // Raising the camera by half the strip's world height centres the box below it: with half 10
    // and below 0.9, the strip covers 2 of 20 units and the camera rises by 1.
    return {half, {centre.x, centre.y + half * (1.0f - below)}};
}

void CameraAspectFitter::Fit() {
    const Vector2Int screen = GetEngine().GetFacilities().GetVideo().ScreenSize();
    // Recorded before the early return, so Update does not retry every frame without a camera.
    m_fittedScreen = screen;
    if (!camera || screen.x <= 0 || screen.y <= 0)
        return;
    const float aspect = static_cast<float>(screen.x) / static_cast<float>(screen.y);
    SceneObject& eye = camera->Owner();
    // Must be read before the camera is first moved.
    if (!m_home)
        m_home = eye.LocalPosition();
    if (portraitFrame && OrientationLayout::IsPortrait(screen)) {
        const auto [half, centre] = FramePortrait(screen);
        camera->orthographicSize = half;
        eye.SetLocalPosition({centre.x, centre.y, m_home->z});
    } else {
        camera->orthographicSize = SizeForAspect(aspect);
        // The small tolerance absorbs rounding from dividing by the aspect and multiplying back.
        const bool widthDecides = camera->orthographicSize * aspect <= MinHalfWidth + 1e-4f;
        eye.SetLocalPosition(widthDecides ? Vector3{MinWidthCentreX, m_home->y, m_home->z}
                                          : *m_home);
    }
    if (background && backgroundSize.x > 0 && backgroundSize.y > 0) {
        // The background keeps its place against the view: where the view moves, it goes too.
        SceneObject& picture = background->Owner();
        if (!m_backgroundHome)
            m_backgroundHome = picture.LocalPosition();
        const Vector3 moved = eye.LocalPosition() - *m_home;
        picture.SetLocalPosition(*m_backgroundHome + Vector3{moved.x, moved.y, 0});
        const Vector2 view{camera->orthographicSize * 2 * aspect, camera->orthographicSize * 2};
        // One factor for both axes keeps the picture's proportions: 20 x 10 under a 16 x 12 view
        // grows by 1.2 to 24 x 12.
        const float grow = std::max({1.0f, view.x / backgroundSize.x, view.y / backgroundSize.y});
        background->SetSize(backgroundSize * grow);
    }
}

void CameraAspectFitter::Update() {
    if (GetEngine().GetFacilities().GetVideo().ScreenSize() != m_fittedScreen)
        Fit();
}
