#pragma once
// Engine maths with fixed meanings: vectors, colours, rotations about the view axis,
// clamped interpolation, easing curves and the seedable global random generator.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#define GLM_FORCE_SILENT_WARNINGS
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
    static Color FromHSV(float h, float s, float v, float a = 1);
    static Color FromRGBA8(std::uint32_t rgba);
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

float Clamp01(float t);
float Lerp(float a, float b, float t); // t clamped to [0, 1]
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Color Lerp(const Color& a, const Color& b, float t);

namespace Rotation {
Quaternion Identity();
// A rotation of `degrees` about the view axis; positive turns counter-clockwise on screen.
Quaternion FromEulerZ(float degrees);
// The angle about the view axis, read in degrees in [0, 360).
float EulerZ(const Quaternion& q);
// Normalised linear interpolation along the shorter arc; t clamped to [0, 1].
Quaternion Nlerp(const Quaternion& a, const Quaternion& b, float t);
} // namespace Rotation

// An editor-style keyframed curve: cubic Hermite segments between keys, clamped outside them.
class Curve {
public:
    struct Key {
        float time = 0, value = 0, inTangent = 0, outTangent = 0;
    };
    Curve() = default;
    explicit Curve(std::vector<Key> keys);
    static Curve Linear();    // (0,0) to (1,1)
    static Curve EaseInOut(); // flat tangents at both ends
    float Evaluate(float t) const;
    bool Empty() const { return m_keys.empty(); }

private:
    std::vector<Key> m_keys;
};

// The global random generator; seeded once at start-up (--seed, else SystemSeed), reseeded by
// tests.
namespace Random {
void Seed(std::uint64_t seed);
// A fresh number from the system's randomness: different at every call and every start.
std::uint64_t SystemSeed();
std::uint64_t CurrentSeed();
int Range(int minInclusive, int maxExclusive);
float Range(float minInclusive, float maxInclusive);
float Value();    // [0, 1]
Color ColorHSV(); // random hue, saturation and value, opaque
std::mt19937_64& Engine();
} // namespace Random

} // namespace platform
