/*
 * Converts colours, interpolates, handles rotations about z, evaluates keyframed curves and draws
 * random numbers. The interpolators pass their factor through Clamp01, so they don't extrapolate.
 * Random draws share one process-wide engine, with its seed stored beside it so that it can be
 * read back; each draw advances the sequence for later callers.
 */
#include "platform/core/Maths.h"

#include <algorithm>
#include <cmath>

namespace platform {

Color Color::FromHSV(float h, float s, float v, float a) {
    // Hue wraps in whole turns, so 1.25 and -0.75 both become 0.25.
    h = h - std::floor(h);
    const float c = v * s;
    const float hp = h * 6.0f;
    const float x = c * (1.0f - std::fabs(std::fmod(hp, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    // hp picks one of six hue sectors: h = 0.5 gives hp = 3 and x = c, hence equal green and blue.
    // The modulo covers a tiny negative hue that rounds up to 1 when wrapped.
    switch (static_cast<int>(hp) % 6) {
    case 0:
        r = c, g = x;
        break;
    case 1:
        r = x, g = c;
        break;
    case 2:
        g = c, b = x;
        break;
    case 3:
        g = x, b = c;
        break;
    case 4:
        r = x, b = c;
        break;
    default:
        r = c, b = x;
        break;
    }
    const float m = v - c;
    return {r + m, g + m, b + m, a};
}

Color Color::FromRGBA8(std::uint32_t rgba) {
    auto channel = [rgba](int shift) {
        return static_cast<float>((rgba >> shift) & 0xFF) / 255.0f;
    };
    return {channel(24), channel(16), channel(8), channel(0)};
}

float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Clamp01(t);
}

Color Lerp(const Color& a, const Color& b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

Quaternion Rotation::Identity() {
    return Quaternion(1, 0, 0, 0);
}

Quaternion Rotation::FromEulerZ(float degrees) {
    const float half = glm::radians(degrees) * 0.5f;
    return Quaternion(std::cos(half), 0, 0, std::sin(half));
}

float Rotation::EulerZ(const Quaternion& q) {
    const float siny = 2.0f * (q.w * q.z + q.x * q.y);
    const float cosy = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    float degrees = glm::degrees(std::atan2(siny, cosy));
    if (degrees < 0)
        degrees += 360.0f;
    // Adding 360 to a tiny negative angle can round to exactly 360, which must read as 0.
    if (degrees >= 360.0f)
        degrees -= 360.0f;
    return degrees;
}

Quaternion Rotation::Nlerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Clamp01(t);
    Quaternion target = b;
    // q and -q are the same rotation; a negative dot product means b's sign would lead the blend
    // the long way round.
    if (glm::dot(a, b) < 0)
        target = -b;
    Quaternion q = a * (1.0f - t) + target * t;
    return glm::normalize(q);
}

Curve::Curve(std::vector<Key> keys) : m_keys(std::move(keys)) {
    std::sort(m_keys.begin(), m_keys.end(),
              [](const Key& l, const Key& r) { return l.time < r.time; });
}

Curve Curve::Linear() {
    return Curve({{0, 0, 1, 1}, {1, 1, 1, 1}});
}

Curve Curve::EaseInOut() {
    return Curve({{0, 0, 0, 0}, {1, 1, 0, 0}});
}

float Curve::Evaluate(float t) const {
    if (m_keys.empty())
        return 0;
    if (t <= m_keys.front().time)
        return m_keys.front().value;
    if (t >= m_keys.back().time)
        return m_keys.back().value;
    // The early returns leave t strictly inside the keys, so next is neither begin nor end, and
    // k0.time <= t < k1.time keeps dt above zero.
    auto next = std::upper_bound(m_keys.begin(), m_keys.end(), t,
                                 [](float value, const Key& k) { return value < k.time; });
    const Key& k1 = *next;
    const Key& k0 = *(next - 1);
    const float dt = k1.time - k0.time;
    const float s = (t - k0.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are slopes per unit of time, so dt scales them to the segment. EaseInOut at 0.25
    // has zero tangents and yields h01 = 0.15625.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

namespace {
std::uint64_t& SeedValue() {
    static std::uint64_t seed = 0x5a6ea70;
    return seed;
}
} // namespace

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine(SeedValue());
    return engine;
}

void Random::Seed(std::uint64_t seed) {
    // Stored first, because the first Engine() call constructs the generator from this value.
    SeedValue() = seed;
    Engine().seed(seed);
}

std::uint64_t Random::SystemSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) | device();
}

std::uint64_t Random::CurrentSeed() {
    return SeedValue();
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range returns the minimum without advancing the engine.
    if (maxExclusive <= minInclusive)
        return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive)
        return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(Engine());
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

Color Random::ColorHSV() {
    return Color::FromHSV(Value(), Value(), Value());
}

} // namespace platform
