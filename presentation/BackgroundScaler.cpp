/*
 * Multiplies the configured scale by how much wider the screen is than the reference.
 */
#include "presentation/BackgroundScaler.h"

#include "platform/Video.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

using namespace platform;

void BackgroundScaler::Scale() {
    const Vector2Int screen = GetEngine().GetFacilities().GetVideo().ScreenSize();
    const float reference =
        static_cast<float>(referenceResolution.x) / static_cast<float>(referenceResolution.y);
    const float aspect = static_cast<float>(screen.x) / static_cast<float>(screen.y);
    // For a 1600 x 900 reference, a 2400 x 1080 screen gives 2.222 / 1.778 = 1.25, and a 1600 x
    // 1200 one gives 0.75.
    Owner().SetLocalScale(scale * (aspect / reference));
}
