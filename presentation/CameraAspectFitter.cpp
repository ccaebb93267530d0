#include "presentation/CameraAspectFitter.h"

#include "platform/core/Engine.h"
#include "platform/video.h"

#include <algorithm>

using namespace platform;

float CameraAspectFitter::SizeForAspect(float aspect) const {
    // (aspect - 4/3) / (16/9 - 4/3), in single precision as the scenes were tuned with.
    const float t = std::clamp((aspect - 1.3333334f) / 0.44444442f, 0.0f, 1.0f);
    return StandardSize + (UltraWideSize - StandardSize) * t;
}

void CameraAspectFitter::Start() {
    if (!camera)
        return;
    const Vector2Int screen = GetEngine().GetVideo().ScreenSize();
    camera->orthographicSize =
        SizeForAspect(static_cast<float>(screen.x) / static_cast<float>(screen.y));
}
