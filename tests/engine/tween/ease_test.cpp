/*
 * Pins the easing functions by exact end points, known values and overshoot. The first three tests
 * call ApplyEase directly with a progress from 0 to 1; the last one runs an ease through a tween,
 * to show that the overshoot reaches the target's setter.
 */
#include "tween_test_support.h"
#include <gtest/gtest.h>

#include <engine/tween/ease.h>

namespace {

using engine::ApplyEase;
using engine::Ease;

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOneExactly) {
    // The cast relies on the eases being numbered from 0 without gaps. A new ease is covered as
    // soon as EASE_COUNT grows.
    for (int i = 0; i < engine::EASE_COUNT; ++i) {
        const auto ease = static_cast<Ease>(i);
        // Compared exactly, because a formula can miss its end: a plain 2^(10t - 10) is about
        // 0.001 at t = 0, not 0.
        EXPECT_EQ(ApplyEase(ease, 0.f), 0.f) << i;
        EXPECT_EQ(ApplyEase(ease, 1.f), 1.f) << i;
        // Continuous into the end points: no jump in the last or first hundredth.
        EXPECT_NEAR(ApplyEase(ease, 0.001f), 0.f, 0.05f) << i;
        // The tolerance has to let steep eases through: OutCirc at 0.001 is already sqrt(1 - 0.999
        // * 0.999), about 0.045.
        EXPECT_NEAR(ApplyEase(ease, 0.999f), 1.f, 0.05f) << i;
    }
}

// The progress is stored with each case because symmetric eases pass through 0.5 at their centre
// whatever their power; a quarter or three quarters tells them apart.
struct Midpoint {
    Ease ease;
    float t;
    float expected;
};

TEST(Ease, KnownValues) {
    // InOutCubic at 0.75, for example, is 1 - 0.5^3 / 2 = 0.9375. An Out ease mirrors its In ease:
    // OutBack at 0.5 is 1 + 0.0877, as InBack is -0.0877.
    const Midpoint cases[] = {
        {Ease::Linear, 0.3f, 0.3f},          {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutSine, 0.5f, 0.70711f},     {Ease::InOutSine, 0.25f, 0.14645f},
        {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},      {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f}, {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},    {Ease::InOutQuint, 0.75f, 0.984375f},
        {Ease::InExpo, 0.5f, 0.03125f},      {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.5f, 0.5f},       {Ease::InCirc, 0.5f, 0.13397f},
        {Ease::OutCirc, 0.5f, 0.86603f},     {Ease::InOutCirc, 0.25f, 0.06699f},
        {Ease::InBack, 0.5f, -0.08770f},     {Ease::OutBack, 0.5f, 1.08770f},
        {Ease::InOutBack, 0.5f, 0.5f},       {Ease::InBounce, 0.5f, 0.23438f},
        {Ease::OutBounce, 0.5f, 0.76563f},   {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::OutElastic, 0.1f, 1.25f},     {Ease::InElastic, 0.9f, -0.25f},
        {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const Midpoint& c : cases)
        EXPECT_NEAR(ApplyEase(c.ease, c.t), c.expected, 1e-4f) << static_cast<int>(c.ease);
}

TEST(Ease, BackAndElasticOvershootBothWays) {
    float lowest = 0.f;
    float highest = 1.f;
    // The extremes are gathered over all six eases together, so the group must leave the range on
    // both sides, not each ease by itself.
    for (Ease ease : {Ease::InBack, Ease::OutBack, Ease::InOutBack, Ease::InElastic, Ease::OutElastic,
                      Ease::InOutElastic}) {
        for (int i = 1; i < 100; ++i) {
            lowest = std::min(lowest, ApplyEase(ease, static_cast<float>(i) / 100.f));
            highest = std::max(highest, ApplyEase(ease, static_cast<float>(i) / 100.f));
        }
    }
    EXPECT_LT(lowest, -0.09f);
    EXPECT_GT(highest, 1.09f);
}

class EaseTween : public tween_tests::TweenTest {};

TEST_F(EaseTween, OvershootReachesTheTargetUnclamped) {
    engine::Tween(0.f, 10.f, 1.f).Ease(Ease::OutBack).Bind(lampRef, &tween_tests::Lamp::SetIntensity);
    float highest = 0.f;
    // At a sixtieth of a second per frame the tween takes 60 frames, so 70 cover both the peak and
    // the final write of exactly 10.
    for (int i = 0; i < 70; ++i) {
        Frame();
        highest = std::max(highest, lamp.intensity);
    }
    EXPECT_GT(highest, 10.8f); // OutBack peaks about 10 % past its end
    EXPECT_EQ(lamp.intensity, 10.f);
}

} // namespace
