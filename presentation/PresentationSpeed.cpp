/*
 * Holds one speed for the whole program; zero, negative or NaN input becomes NORMAL.
 */
#include "presentation/PresentationSpeed.h"

namespace PresentationSpeed {
namespace {
float g_speed = NORMAL;
} // namespace

float Speed() {
    return g_speed;
}

void SetSpeed(float speed) {
    g_speed = speed > 0 ? speed : NORMAL;
}

} // namespace PresentationSpeed
