/*
 * Maps a tween's linear progress to eased progress. ApplyEase answers the two end points itself
 * and leaves the rest to Formula, which picks the curve and builds many of them from the shared
 * power and bounce helpers. Everything is a pure function of its arguments. Back and elastic eases
 * leave the range from 0 to 1 on their way, so users of the result must accept that.
 */
#include <cmath>
#include <numbers>

#include <engine/tween/ease.h>

namespace engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
/// The overshoot of the back eases: about 10 % past the end.
constexpr float BACK = 1.70158f;
// Each half of an in-out ease is scaled by one half, and its overshoot with it. The larger
// constant makes up for that: about 20 % halved is again about 10 %.
constexpr float BACK_IN_OUT = BACK * 1.525f;
/// Elastic periods: a third of the run, and 4.5 periods over an in-out ease.
constexpr float ELASTIC = 2.f * PI / 3.f;
constexpr float ELASTIC_IN_OUT = 2.f * PI / 4.5f;

// Four parabolas that meet at height 1, where t is 1/d, 2/d and 2.5/d. As n is d squared, the
// first reaches exactly 1 at 1/d. The later ones are centred between their ends and dip to 0.75,
// 0.9375 and 0.984375, so each bounce is a quarter as deep as the one before.
float OutBounce(float t) noexcept {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Repeated multiplication keeps the sign right for a negative base, which OutBack relies on with t
// - 1. The exponent must be at least 1.
float Power(float t, int exponent) noexcept {
    float result = t;
    for (int i = 1; i < exponent; ++i)
        result *= t;
    return result;
}

float In(int exponent, float t) noexcept {
    return Power(t, exponent);
}
float Out(int exponent, float t) noexcept {
    return 1.f - Power(1.f - t, exponent);
}
float InOut(int exponent, float t) noexcept {
    // The factor makes the halves meet at 0.5: for exponent 2 this side gives 2 * 0.25 = 0.5
    // there, and the other gives 1 - 1 / 2.
    if (t < 0.5f) return Power(2.f, exponent - 1) * Power(t, exponent);
    return 1.f - Power(-2.f * t + 2.f, exponent) / 2.f;
}

float Formula(Ease ease, float t) noexcept {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.f - std::cos(t * PI / 2.f);
    case Ease::OutSine:
        return std::sin(t * PI / 2.f);
    case Ease::InOutSine:
        return -(std::cos(PI * t) - 1.f) / 2.f;
    case Ease::InQuad:
        return In(2, t);
    case Ease::OutQuad:
        return Out(2, t);
    case Ease::InOutQuad:
        return InOut(2, t);
    case Ease::InCubic:
        return In(3, t);
    case Ease::OutCubic:
        return Out(3, t);
    case Ease::InOutCubic:
        return InOut(3, t);
    case Ease::InQuart:
        return In(4, t);
    case Ease::OutQuart:
        return Out(4, t);
    case Ease::InOutQuart:
        return InOut(4, t);
    case Ease::InQuint:
        return In(5, t);
    case Ease::OutQuint:
        return Out(5, t);
    case Ease::InOutQuint:
        return InOut(5, t);
    case Ease::InExpo:
        // Gives 2^-10, about 0.001, at t = 0 instead of 0; ApplyEase covers that end.
        return std::exp2(10.f * t - 10.f);
    case Ease::OutExpo:
        return 1.f - std::exp2(-10.f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::exp2(20.f * t - 10.f) / 2.f : (2.f - std::exp2(-20.f * t + 10.f)) / 2.f;
    case Ease::InCirc:
        // The fmax keeps the root's argument from going below zero when t is past 1, which would
        // give not-a-number.
        return 1.f - std::sqrt(std::fmax(0.f, 1.f - t * t));
    case Ease::OutCirc:
        return std::sqrt(std::fmax(0.f, 1.f - (t - 1.f) * (t - 1.f)));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.f - std::sqrt(std::fmax(0.f, 1.f - 4.f * t * t))) / 2.f
                        : (std::sqrt(std::fmax(0.f, 1.f - Power(-2.f * t + 2.f, 2))) + 1.f) / 2.f;
    case Ease::InBack:
        // Dips below 0 before it rises: at t = 0.5 it is about 0.338 - 0.425 = -0.088.
        return (BACK + 1.f) * t * t * t - BACK * t * t;
    case Ease::OutBack:
        return 1.f + (BACK + 1.f) * Power(t - 1.f, 3) + BACK * Power(t - 1.f, 2);
    case Ease::InOutBack:
        return t < 0.5f
                   ? (Power(2.f * t, 2) * ((BACK_IN_OUT + 1.f) * 2.f * t - BACK_IN_OUT)) / 2.f
                   : (Power(2.f * t - 2.f, 2) * ((BACK_IN_OUT + 1.f) * (t * 2.f - 2.f) + BACK_IN_OUT) + 2.f) /
                         2.f;
    case Ease::InElastic:
        // The offset 10.75 puts the sine at -1 when t is 1, so the curve arrives at 1.
        return -std::exp2(10.f * t - 10.f) * std::sin((t * 10.f - 10.75f) * ELASTIC);
    case Ease::OutElastic:
        return std::exp2(-10.f * t) * std::sin((t * 10.f - 0.75f) * ELASTIC) + 1.f;
    case Ease::InOutElastic:
        return t < 0.5f
                   ? -(std::exp2(20.f * t - 10.f) * std::sin((20.f * t - 11.125f) * ELASTIC_IN_OUT)) / 2.f
                   : (std::exp2(-20.f * t + 10.f) * std::sin((20.f * t - 11.125f) * ELASTIC_IN_OUT)) / 2.f +
                         1.f;
    case Ease::InBounce:
        return 1.f - OutBounce(1.f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        // Each half runs a full bounce at double speed and half height, the first one mirrored. At
        // t = 0.25, OutBounce(0.5) is 0.765625 and the result is about 0.117.
        return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t)) / 2.f : (1.f + OutBounce(2.f * t - 1.f)) / 2.f;
    }
    // A value that matches no enumerator eases linearly.
    return t;
}

} // namespace

float ApplyEase(Ease ease, float t) noexcept {
    // The formulas land near, not always on, their end points; a tween must end exactly where it was sent.
    if (t == 0.f) return 0.f;
    if (t == 1.f) return 1.f;
    return Formula(ease, t);
}

} // namespace engine
