#pragma once
// How fast the game's own motion plays: 1 normally, several times faster under reduced motion.
// The handle, the water's fills, the cactus's growing and reviving, the wait before a result
// screen, the count-ups and the stars read it as they start, so one setting changes them all
// and the events still come in the same order with the same result.
namespace PresentationSpeed {

constexpr float NORMAL = 1;
constexpr float REDUCED = 6;

float Speed();
void SetSpeed(float speed);
// A duration of the scene's, at the current speed.
inline float Seconds(float normalSeconds) {
    return normalSeconds / Speed();
}

} // namespace PresentationSpeed
