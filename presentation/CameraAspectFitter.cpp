/*
 * Turns the screen's aspect into a camera size, then places the camera and sizes the background to
 * match. Update repeats this only when the screen size differs from the last one fitted.
 */
#include "presentation/CameraAspectFitter.h"

#include "platform/Video.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

#include <algorithm>

using namespace platform;

float CameraAspectFitter::SizeForAspect(float aspect) const {
    // (aspect - 4/3) / (16/9 - 4/3), in single precision as the scenes were tuned with.
    const float t = std::clamp((aspect - 1.3333334f) / 0.44444442f, 0.0f, 1.0f);
    const float blended = StandardSize + (UltraWideSize - StandardSize) * t;
    // The size is half the view's height, so half the width is size x aspect. A minimum half width
    // of 4 at aspect 0.5 needs a size of at least 8.
    return aspect > 0 ? std::max(blended, MinHalfWidth / aspect) : blended;
}

void CameraAspectFitter::Fit() {
    const Vector2Int screen = GetEngine().GetFacilities().GetVideo().ScreenSize();
    // Recorded before the checks, so an unusable size is not tried again every frame.
    m_fittedScreen = screen;
    if (!camera || screen.x <= 0 || screen.y <= 0)
        return;
    const float aspect = static_cast<float>(screen.x) / static_cast<float>(screen.y);
    camera->orthographicSize = SizeForAspect(aspect);
    SceneObject& eye = camera->Owner();
    // Taken only once, because later fits may find the camera already moved to MinWidthCentreX.
    if (!m_home)
        m_home = eye.LocalPosition();
    // The small margin absorbs rounding from dividing by the aspect and multiplying back.
    const bool widthDecides = camera->orthographicSize * aspect <= MinHalfWidth + 1e-4f;
    eye.SetLocalPosition(widthDecides ? Vector3{MinWidthCentreX, m_home->y, m_home->z} : *m_home);
    if (background && backgroundSize.x > 0 && backgroundSize.y > 0) {
        const Vector2 view{camera->orthographicSize * 2 * aspect, camera->orthographicSize * 2};
        const float grow = std::max({1.0f, view.x / backgroundSize.x, view.y / backgroundSize.y});
        // Grows from the original size, so repeated fits do not add up, and never goes below it.
        background->SetSize(backgroundSize * grow);
    }
}

void CameraAspectFitter::Update() {
    if (GetEngine().GetFacilities().GetVideo().ScreenSize() != m_fittedScreen)
        Fit();
}
