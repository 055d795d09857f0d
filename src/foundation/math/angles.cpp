/*
 * Wraps, compares and clamps angles and builds rotations from them. ToPositiveAngle is the base:
 * ToSignedAngle shifts it by half a turn, GetClosestAngle takes its offset from ToSignedAngle, and
 * ClampEuler brings its inputs into one turn with it. The vector overloads run the scalar forms
 * per component. FromToRotation works apart from these, in radians.
 */
#include <cmath>

#include <engine/core/numeric.h>
#include <engine/scene/transform.h>
#include <foundation/math/angles.h>
#include <foundation/math/clamps.h>

namespace foundation::Math {
namespace {

template <class Vector>
void ForEachComponent(Vector& v, float (*operation)(float)) {
    for (glm::length_t i = 0; i < Vector::length(); ++i)
        v[i] = operation(v[i]);
}

/// -1, 0 or +1.
float Sign(float value) {
    return value > 0.f ? 1.f : (value < 0.f ? -1.f : 0.f);
}

template <class Vector>
float UnsignedAngle(const Vector& from, const Vector& to) {
    // One root of the product of the squared lengths gives the product of the lengths. Rounding
    // can carry the quotient slightly past 1, outside the domain of acos, hence the clamp.
    const float q = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (q < 1e-15f) return 0.f;
    // A quotient that is not a number clamps to 1, so the angle is 0.
    return std::acos(detail::Clamp(glm::dot(from, to) / q, -1.f, 1.f));
}

} // namespace

float GetClosestZero(float angleInDegrees) {
    return engine::RoundHalfEven(angleInDegrees * Degrees::INV_CIRCLE) * Degrees::CIRCLE;
}

float GetClosestAngle(float angleInDegrees, float relativeAngle) {
    // The nearest multiple of 360 is at most 180 away and the signed offset adds at most 180, so
    // one turn of correction is enough: for 170 and -170 the first guess is -170, which is 340 too
    // low, and becomes 190.
    float closest = GetClosestZero(angleInDegrees) + ToSignedAngle(relativeAngle);
    const float difference = closest - angleInDegrees;
    if (std::abs(difference) > Degrees::HALF_CIRCLE) closest -= Sign(difference) * Degrees::CIRCLE;
    return closest;
}

float ToPositiveAngle(float angleInDegrees) {
    // Floor lifts negative angles: -90 has a floor of -1 and gives 270. A tiny negative angle can
    // round to 360 itself.
    const float wrapped = angleInDegrees - std::floor(angleInDegrees / Degrees::CIRCLE) * Degrees::CIRCLE;
    return detail::Clamp(wrapped, 0.f, Degrees::CIRCLE);
}
void ToPositiveAngle(engine::Vector2& eulerAngles) {
    ForEachComponent(eulerAngles, ToPositiveAngle);
}
void ToPositiveAngle(engine::Vector3& eulerAngles) {
    ForEachComponent(eulerAngles, ToPositiveAngle);
}
void ToPositiveAngle(engine::Vector4& eulerAngles) {
    ForEachComponent(eulerAngles, ToPositiveAngle);
}

float ToSignedAngle(float angleInDegrees) {
    return ToPositiveAngle(angleInDegrees + Degrees::HALF_CIRCLE) - Degrees::HALF_CIRCLE;
}
void ToSignedAngle(engine::Vector2& eulerAngles) {
    ForEachComponent(eulerAngles, ToSignedAngle);
}
void ToSignedAngle(engine::Vector3& eulerAngles) {
    ForEachComponent(eulerAngles, ToSignedAngle);
}
void ToSignedAngle(engine::Vector4& eulerAngles) {
    ForEachComponent(eulerAngles, ToSignedAngle);
}

float AngleRadians(const engine::Vector2& from, const engine::Vector2& to) {
    return UnsignedAngle(from, to);
}
float AngleRadians(const engine::Vector3& from, const engine::Vector3& to) {
    return UnsignedAngle(from, to);
}
float AngleDegrees(const engine::Vector2& from, const engine::Vector2& to) {
    return UnsignedAngle(from, to) * RAD_TO_DEG;
}
float AngleDegrees(const engine::Vector3& from, const engine::Vector3& to) {
    return UnsignedAngle(from, to) * RAD_TO_DEG;
}

float ClampEuler(float value, float min, float max) {
    // Wrapping first makes limits such as -60 and 30 read as 300 and 30; low above high then marks
    // an arc through 0.
    float low = ToPositiveAngle(min);
    const float high = ToPositiveAngle(max);
    float angle = ToPositiveAngle(value);
    if (low > high) {
        // The arc passes through 0: measure its lower part, and the angle, below 0.
        low -= Degrees::CIRCLE;
        if (angle > Degrees::HALF_CIRCLE) angle -= Degrees::CIRCLE;
    }
    return detail::Clamp(angle, low, high);
}

void ClampEuler(engine::Vector3& value, const engine::Vector3& min, const engine::Vector3& max) {
    for (glm::length_t i = 0; i < 3; ++i)
        value[i] = ClampEuler(value[i], min[i], max[i]);
}

void ClampQuaternion(engine::Quaternion& value, const engine::Vector3& min, const engine::Vector3& max) {
    engine::Vector3 euler = engine::Rotation::ToEuler(value);
    ClampEuler(euler, min, max);
    value = engine::Rotation::FromEuler(euler);
}

engine::Quaternion FromToRotation(const engine::Vector3& from, const engine::Vector3& to) {
    const float angle = AngleRadians(from, to);
    const engine::Vector3 cross = glm::cross(from, to);
    const float length = glm::length(cross);
    if (length > 0.f) {
        const engine::Vector3 axis = cross / length;
        const float s = std::sin(angle * 0.5f);
        // The quaternion takes half the angle, w first: from x to y gives about {0.707, 0, 0,
        // 0.707}.
        return {std::cos(angle * 0.5f), axis.x * s, axis.y * s, axis.z * s};
    }
    // With no cross product the vectors are parallel, opposite or zero; the angle, near 0 or pi,
    // tells opposite ones apart.
    if (angle < Radians::QUARTER_CIRCLE) return {1.f, 0.f, 0.f, 0.f};
    // Opposite directions: any axis across `from` will do; prefer z, which keeps a
    // turn in the game's plane.
    const engine::Vector3 unit = glm::normalize(from);
    // Taking out the part of z along `from` leaves an axis across it; when `from` runs along z
    // almost nothing is left, so x is used.
    engine::Vector3 axis = engine::Vector3(0.f, 0.f, 1.f) - unit * unit.z;
    if (glm::length(axis) < 1e-4f) axis = engine::Vector3(1.f, 0.f, 0.f) - unit * unit.x;
    axis = glm::normalize(axis);
    return {0.f, axis.x, axis.y, axis.z};
}

} // namespace foundation::Math
