/*
 * Checks curves on their own and as the shape of a running tween. A key is written as time, value,
 * incoming tangent and outgoing tangent. Most checks build a curve and evaluate it directly; the
 * last one plays it on a lamp through real frames.
 */
#include <cmath>
#include <limits>

#include "tween_test_support.h"
#include <gtest/gtest.h>

#include <engine/core/errors.h>
#include <engine/tween/curve.h>

namespace {

using engine::Curve;
using engine::CurveKey;

// The outgoing tangent belongs to the first key, the incoming one to the second. On a cubic
// Hermite segment the middle is 0.5 + (out - in) / 8, so tangents 2 and 0 give 0.75.
struct TangentCase {
    float outTangent;
    float inTangent;
    float middle; ///< The value halfway from (0, 0) to (1, 1).
};

TEST(Curve, TangentsShapeTheSegment) {
    const TangentCase cases[] = {{1.f, 1.f, 0.5f}, {0.f, 0.f, 0.5f}, {2.f, 0.f, 0.75f}, {0.f, 2.f, 0.25f}};
    for (const TangentCase& c : cases) {
        const Curve curve{{0.f, 0.f, 0.f, c.outTangent}, {1.f, 1.f, c.inTangent, 0.f}};
        EXPECT_NEAR(curve.Evaluate(0.5f), c.middle, 1e-6f);
        // The slopes at the keys are the tangents.
        EXPECT_NEAR((curve.Evaluate(0.001f) - curve.Evaluate(0.f)) / 0.001f, c.outTangent, 0.01f);
        EXPECT_NEAR((curve.Evaluate(1.f) - curve.Evaluate(0.999f)) / 0.001f, c.inTangent, 0.01f);
    }
}

TEST(Curve, ClampedOutsideItsKeysAndSortedByTime) {
    // The key for time 1 is given second, so it comes first in Keys() only after sorting.
    const Curve curve{{2.f, 5.f, 0.f, 0.f}, {1.f, 3.f, 0.f, 0.f}, {3.f, -1.f, 0.f, 0.f}};
    EXPECT_EQ(curve.Keys()[0].time, 1.f);
    EXPECT_EQ(curve.Evaluate(-100.f), 3.f);
    EXPECT_EQ(curve.Evaluate(1.f), 3.f);
    EXPECT_EQ(curve.Evaluate(2.f), 5.f);
    EXPECT_EQ(curve.Evaluate(3.f), -1.f);
    EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::infinity()), -1.f);
    // NaN has no place on the time line and takes the first key's value; a curve without keys
    // gives 0.
    EXPECT_EQ(curve.Evaluate(std::nanf("")), 3.f);
    EXPECT_EQ(Curve{}.Evaluate(0.5f), 0.f);
}

TEST(Curve, StepsAndJumps) {
    const float inf = std::numeric_limits<float>::infinity();
    // An infinite outgoing tangent holds the key's value until the next key is reached.
    const Curve stepped{{0.f, 0.f, 0.f, inf}, {1.f, 1.f, 0.f, 0.f}};
    EXPECT_EQ(stepped.Evaluate(0.99f), 0.f);
    EXPECT_EQ(stepped.Evaluate(1.f), 1.f);
    // Two keys at one time: the later given one holds from that time on.
    const Curve jump{
        {0.f, 0.f, 0.f, 0.f}, {0.5f, 0.f, 0.f, 0.f}, {0.5f, 1.f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}};
    EXPECT_EQ(jump.Evaluate(0.49f), 0.f);
    // Sorting must keep the given order of equal times: with the two keys swapped, 0.5 would give
    // 0.
    EXPECT_EQ(jump.Evaluate(0.5f), 1.f);
    EXPECT_THROW((Curve{{std::nanf(""), 0.f, 0.f, 0.f}}), engine::ArgumentError);
}

class CurveTween : public tween_tests::TweenTest {};

TEST_F(CurveTween, ACurveEasesInsteadOfTheEase) {
    // Up and back down: the tween ends where the curve does, at its start value.
    const Curve there{{0.f, 0.f, 0.f, 0.f}, {0.5f, 1.f, 0.f, 0.f}, {1.f, 0.f, 0.f, 0.f}};
    // The ease is set only to be overruled: at half time InQuad would give 2.5, while the curve
    // gives 10.
    engine::Tween(0.f, 10.f, 1.f)
        .Ease(engine::Ease::InQuad)
        .Curve(there)
        .Time(engine::TweenTime::Real)
        .Bind(lampRef, &tween_tests::Lamp::SetIntensity);
    Frame(0.5);
    EXPECT_FLOAT_EQ(lamp.intensity, 10.f);
    Frame(0.75);
    EXPECT_EQ(lamp.intensity, 0.f);
}

} // namespace
