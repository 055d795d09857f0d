/*
 * Converts between planar directions, angles and engine rotations. Overloads that take transforms
 * reduce them to x and y first, so depth does not affect the result. The degree versions share the
 * radian calculations and differ by a conversion factor. Nothing is stored here; the LookAt2D
 * functions change the transform they are given.
 */
#include <cmath>

#include <engine/scene/transform.h>
#include <foundation/math/angles.h>
#include <foundation/math/clamps.h>
#include <foundation/math/transforms/transform_extensions.h>

namespace foundation::TransformExtensions {
namespace {

engine::Vector2 Planar(const engine::Vector3& v) {
    return {v.x, v.y};
}

// The axis must have unit length, or the result is not a unit quaternion. The real part comes
// first.
engine::Quaternion AboutAxis(float radians, const engine::Vector3& axis) {
    const float s = std::sin(radians * 0.5f);
    return {std::cos(radians * 0.5f), axis.x * s, axis.y * s, axis.z * s};
}

/// The unsigned angle to +x in radians; 0 for a direction shorter than 1e-15.
float UnsignedRadFromDirection(engine::Vector2 direction) {
    const float squared = glm::dot(direction, direction);
    // Also keeps the division below away from a zero length.
    if (squared < 1e-30f) return 0.f;
    // Rounding can push the quotient slightly past 1 or -1, where acos would give not-a-number.
    return std::acos(Math::detail::Clamp(direction.x / std::sqrt(squared), -1.f, 1.f));
}

} // namespace

void LookAt2D(engine::Transform& transform, engine::Vector2 target) {
    const engine::Vector3 position = transform.Position();
    transform.SetRight({target.x - position.x, target.y - position.y, 0.f});
}

void LookAt2D(engine::Transform& transform, const engine::Transform& target) {
    LookAt2D(transform, Planar(target.Position()));
}

// Beyond a quarter turn, a half turn about y keeps the up axis from pointing down while the right
// axis still follows rotationZ. For 120 the angles are (0, 180, 300): y sends right to 180
// degrees, and z carries it on to 480, which is 120. The limits -90 and 90 themselves take the
// flipped branch. The angle is not wrapped before the test, so it should lie in -180 to 180, as
// DegFromDirection returns it.
void LookAt2DFlipRotation(float rotationZ, engine::Vector3& eulerDegrees, RotationOrder& rotationOrder) {
    if (-90.f < rotationZ && rotationZ < 90.f) {
        eulerDegrees = {0.f, 0.f, rotationZ};
    } else {
        eulerDegrees = {0.f, 180.f, rotationZ + 180.f};
    }
    rotationOrder = RotationOrder::YZX;
}

// The product below spells out the order that the other overload reports as YZX; a change to one
// needs the same change in the other.
engine::Quaternion LookAt2DFlipRotation(float rotationZ) {
    engine::Vector3 euler;
    RotationOrder order;
    LookAt2DFlipRotation(rotationZ, euler, order);
    const engine::Vector3 radians = euler * Math::DEG_TO_RAD;
    // Applied right to left: y first, then z, then x.
    return AboutAxis(radians.x, {1.f, 0.f, 0.f}) * AboutAxis(radians.z, {0.f, 0.f, 1.f}) *
           AboutAxis(radians.y, {0.f, 1.f, 0.f});
}

// Not normalised: the length is the distance between the points.
engine::Vector2 Direction(engine::Vector2 source, engine::Vector2 target) {
    return target - source;
}

engine::Vector2 Direction(const engine::Transform& source, engine::Vector2 target) {
    return target - Planar(source.Position());
}

engine::Vector2 Direction(const engine::Transform& source, const engine::Transform& target) {
    return Planar(target.Position()) - Planar(source.Position());
}

engine::Vector2 Rotate2DRad(engine::Vector2 vector, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {vector.x * c - vector.y * s, vector.x * s + vector.y * c};
}

engine::Vector2 Rotate2DDeg(engine::Vector2 vector, float degrees) {
    return Rotate2DRad(vector, degrees * Math::DEG_TO_RAD);
}

engine::Vector2 DirectionFromRad(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

engine::Vector2 DirectionFromDeg(float degrees) {
    return DirectionFromRad(degrees * Math::DEG_TO_RAD);
}

// acos covers only 0 to 180 degrees, so the sign of y picks the half-plane: (0, -1) gives -90, and
// (-1, 0) gives 180 rather than -180.
float DegFromDirection(engine::Vector2 direction) {
    const float angle = UnsignedRadFromDirection(direction) * Math::RAD_TO_DEG;
    return direction.y >= 0.f ? angle : -angle;
}

float RadFromDirection(engine::Vector2 direction) {
    const float angle = UnsignedRadFromDirection(direction);
    return direction.y >= 0.f ? angle : -angle;
}

// Takes the dot product of the offset with (up.y, -up.x), the up axis turned a quarter clockwise.
// With up (0, 1) and offset (3, 5) it is 3, so the target is on the right; a target exactly on the
// up line gives false. Because up is used instead of the right axis, a half turn about y does not
// swap the sides.
bool IsRightOf(const engine::Transform& target, const engine::Transform& origin) {
    const engine::Vector3 up = origin.Up();
    const engine::Vector2 d = Direction(origin, target);
    return up.y * d.x - up.x * d.y > 0.f;
}

} // namespace foundation::TransformExtensions
