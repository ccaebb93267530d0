/*
 * Checks rotation blending, curves, random numbers and colours through free and static functions,
 * with no engine. Random draws come from one shared generator, so that test seeds it before
 * drawing. The other tests compare with values worked out by hand.
 */
#include "platform/core/Maths.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Maths, NlerpTakesTheShorterArcAndClamps) {
    const Quaternion from = Rotation::FromEulerZ(350);
    const Quaternion to = Rotation::FromEulerZ(10);
    // The short way from 350 to 10 is 20 degrees through 0; the long way would be halfway at 180.
    EXPECT_NEAR(Rotation::EulerZ(Rotation::Nlerp(from, to, 0.5f)), 0.0f, 0.01f);
    EXPECT_NEAR(Rotation::EulerZ(Rotation::Nlerp(from, to, 2.0f)), 10.0f, 0.01f);
    EXPECT_NEAR(Rotation::EulerZ(Rotation::Nlerp(from, to, -1.0f)), 350.0f, 0.01f);
}

TEST(Maths, CurvesEvaluateLikeAnEditorsCurve) {
    const Curve linear = Curve::Linear();
    const Curve ease = Curve::EaseInOut();
    struct Case {
        float t, linear, ease;
    };
    // Easing at 0.25 gives 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    for (const Case c : {Case{-1, 0, 0}, Case{0, 0, 0}, Case{0.25f, 0.25f, 0.15625f},
                         Case{0.5f, 0.5f, 0.5f}, Case{1, 1, 1}, Case{2, 1, 1}}) {
        EXPECT_NEAR(linear.Evaluate(c.t), c.linear, 1e-5) << c.t;
        EXPECT_NEAR(ease.Evaluate(c.t), c.ease, 1e-5) << c.t;
    }
}

TEST(Maths, SeededRandomRepeats) {
    Random::Seed(42);
    const int a = Random::Range(0, 256);
    const float b = Random::Value();
    Random::Seed(42);
    // Draws must repeat in the same order.
    EXPECT_EQ(Random::Range(0, 256), a);
    EXPECT_EQ(Random::Value(), b);
    for (int i = 0; i < 1000; ++i) {
        const int v = Random::Range(0, 256);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 256);
    }
}

TEST(Maths, HsvColoursAndClampedLerp) {
    EXPECT_EQ(Color::FromHSV(0, 1, 1), (Color{1, 0, 0, 1}));
    const Color c = Color::FromHSV(1.0f / 3.0f, 1, 1);
    EXPECT_NEAR(c.g, 1, 1e-5);
    EXPECT_NEAR(c.r, 0, 1e-5);
    // Unclamped, this would be 5.
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 1.5f), 4.0f);
}
