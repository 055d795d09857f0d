/*
 * Checks the angle helpers: wrapping, nearest equivalent angle, angle between vectors, clamping
 * and turning one direction onto another. Most tests run a table of inputs with exact expected
 * values, so the rules at ties, at the ends of a range and for not-a-number are fixed here too.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include <engine/scene/transform.h>
#include <foundation/math/angles.h>

namespace {

namespace Math = foundation::Math;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

TEST(Angles, ClosestAngleTurnsTheShortWayAndRoundsHalvesToEven) {
    struct Case {
        float angle, relative, expected;
    };
    // The result is the relative angle shifted by whole turns to lie nearest the first: -170 + 360
    // = 190 for 170. Ties count: 180 is half a turn and rounds to 0 turns, while 540 is one and a
    // half and rounds to 2, giving 720.
    for (const Case& c : {Case{170, -170, 190}, Case{-170, 170, -190}, Case{180, 0, 0}, Case{540, 0, 720},
                          Case{-180, 0, 0}, Case{725, 10, 730}, Case{10, 350, -10}, Case{0, 900, -180}}) {
        EXPECT_EQ(Math::GetClosestAngle(c.angle, c.relative), c.expected) << c.angle << ", " << c.relative;
    }
    EXPECT_EQ(Math::GetClosestZero(180), 0.f);
    EXPECT_EQ(Math::GetClosestZero(540), 720.f);
    EXPECT_EQ(Math::GetClosestZero(-200), -360.f);
}

TEST(Angles, WrapsIntoPositiveAndSignedRanges) {
    struct Case {
        float angle, positive, signedAngle;
    };
    // The signed range includes -180 but not 180, so both half turns come out as -180.
    // Not-a-number lands on the top end, 360 or 180.
    for (const Case& c :
         {Case{-90, 270, -90}, Case{270, 270, -90}, Case{180, 180, -180}, Case{-180, 180, -180},
          Case{720, 0, 0}, Case{-0.5f, 359.5f, -0.5f}, Case{NaN, 360, 180}}) {
        EXPECT_EQ(Math::ToPositiveAngle(c.angle), c.positive) << c.angle;
        EXPECT_EQ(Math::ToSignedAngle(c.angle), c.signedAngle) << c.angle;
    }
    Vector3 euler(-90, 450, 10);
    Math::ToPositiveAngle(euler);
    EXPECT_EQ(euler, Vector3(270, 90, 10));
    engine::Vector4 signedEuler(270, -270, 180, 0);
    Math::ToSignedAngle(signedEuler);
    EXPECT_EQ(signedEuler, engine::Vector4(-90, 90, -180, 0));
}

TEST(Angles, UnsignedAngleBetweenVectors) {
    EXPECT_FLOAT_EQ(Math::AngleDegrees(Vector2(1, 0), Vector2(0, 2)), 90.f);
    EXPECT_FLOAT_EQ(Math::AngleDegrees(Vector2(1, 0), Vector2(-3, 0)), 180.f);
    EXPECT_FLOAT_EQ(Math::AngleRadians(Vector3(0, 0, 1), Vector3(0, 1, 1)),
                    Math::Radians::QUARTER_CIRCLE / 2);
    EXPECT_EQ(Math::AngleRadians(Vector2(0, 0), Vector2(1, 0)), 0.f);
    // These vectors are perpendicular, yet the result is 0: lengths this small count as having no
    // direction.
    EXPECT_EQ(Math::AngleRadians(Vector3(1e-9f, 0, 0), Vector3(0, 1e-9f, 0)), 0.f);
    // A vector that is not a number gives 0 rather than not-a-number.
    EXPECT_EQ(Math::AngleRadians(Vector2(NaN, 0), Vector2(1, 0)), 0.f);
}

TEST(Angles, ClampEulerHandlesArcsThroughZero) {
    struct Case {
        float value, min, max, expected;
    };
    // Limits are first wrapped to positive angles. From 300 to 30 the arc crosses zero and is read
    // as -60 to 30, so 200 becomes -160 and stops at -60. From 0 to 90 it does not, so -30 becomes
    // 330 and stops at 90, not at the nearer 0.
    for (const Case& c : {Case{350, 300, 30, -10}, Case{200, 300, 30, -60}, Case{100, 300, 30, 30},
                          Case{370, 0, 90, 10}, Case{-30, 0, 90, 90}, Case{45, -60, -30, 300}}) {
        EXPECT_EQ(Math::ClampEuler(c.value, c.min, c.max), c.expected) << c.value;
    }
    Vector3 euler(350, 100, 45);
    Math::ClampEuler(euler, Vector3(300, 300, 0), Vector3(30, 30, 90));
    EXPECT_EQ(euler, Vector3(-10, 30, 45));
}

TEST(Angles, ClampQuaternionClampsEachEulerAngle) {
    Quaternion rotation = engine::Rotation::FromEuler({10, 0, 120});
    Math::ClampQuaternion(rotation, Vector3(0, 0, -45), Vector3(20, 0, 45));
    const Vector3 euler = engine::Rotation::ToEuler(rotation);
    EXPECT_NEAR(euler.x, 10.f, 1e-3f);
    EXPECT_NEAR(euler.z, 45.f, 1e-3f);
}

TEST(Angles, FromToRotationTurnsOneDirectionOntoTheOther) {
    struct Case {
        Vector3 from, to;
    };
    // Inputs need not have unit length. Opposite pairs matter because their cross product is zero
    // and gives no axis to turn about.
    for (const Case& c :
         {Case{{1, 0, 0}, {0, 2, 0}}, Case{{1, 1, 0}, {0, 0, -1}}, Case{{1, 0, 0}, {-1, 0, 0}},
          Case{{0, 0, 2}, {0, 0, -1}}, Case{{0, 3, 0}, {0, 1, 0}}}) {
        const Quaternion q = Math::FromToRotation(c.from, c.to);
        const Vector3 turned = q * glm::normalize(c.from);
        EXPECT_NEAR(glm::distance(turned, glm::normalize(c.to)), 0.f, 1e-5f)
            << c.from.x << c.from.y << c.from.z << " -> " << c.to.x << c.to.y << c.to.z;
    }
    // Opposite directions in the plane turn about z, staying in the plane.
    const Quaternion half = Math::FromToRotation({1, 0, 0}, {-1, 0, 0});
    // The constructor takes w first, so this is a half turn about z. The next line expects no
    // rotation for a zero vector.
    EXPECT_EQ(half, Quaternion(0, 0, 0, 1));
    EXPECT_EQ(Math::FromToRotation({0, 0, 0}, {1, 0, 0}), Quaternion(1, 0, 0, 0));
}

} // namespace
