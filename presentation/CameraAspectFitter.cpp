#include "presentation/CameraAspectFitter.h"

#include "platform/Video.h"
#include "platform/core/Engine.h"

#include <algorithm>

using namespace platform;

float CameraAspectFitter::SizeForAspect(float aspect) const {
    // (aspect - 4/3) / (16/9 - 4/3), in single precision as the scenes were tuned with.
    const float t = std::clamp((aspect - 1.3333334f) / 0.44444442f, 0.0f, 1.0f);
    return StandardSize + (UltraWideSize - StandardSize) * t;
}

void CameraAspectFitter::Fit() {
    const Vector2Int screen = GetEngine().GetVideo().ScreenSize();
    m_fittedScreen = screen;
    if (!camera || screen.x <= 0 || screen.y <= 0)
        return;
    camera->orthographicSize =
        SizeForAspect(static_cast<float>(screen.x) / static_cast<float>(screen.y));
}

void CameraAspectFitter::Update() {
    if (GetEngine().GetVideo().ScreenSize() != m_fittedScreen)
        Fit();
}
