// Turning, facing and direction helpers for objects in the game's plane.
// Angles are in degrees unless a name says radians; positive turns are
// counterclockwise with x right and y up.
#pragma once

#include <cstdint>

#include <engine/core/math_types.h>

namespace engine {
class Transform;
}

namespace foundation {

/// Orders of Euler rotations, named by the axes in the order they are applied.
enum class RotationOrder : std::uint8_t { XYZ, XZY, YXZ, YZX, ZXY, ZYX };

namespace TransformExtensions {

/// Points the transform's right axis (local +x) at the target in the world.
void LookAt2D(engine::Transform& transform, engine::Vector2 target);
void LookAt2D(engine::Transform& transform, const engine::Transform& target);

/// A facing for a sprite aimed at `rotationZ` degrees that mirrors instead of
/// turning upside down: within (-90, 90) a plain turn about z; otherwise a
/// half turn about y, then a turn by rotationZ + 180 about z.
engine::Quaternion LookAt2DFlipRotation(float rotationZ);
/// The same facing as Euler angles in degrees, with the order to apply them in
/// (y, then z, then x).
void LookAt2DFlipRotation(float rotationZ, engine::Vector3& eulerDegrees, RotationOrder& rotationOrder);

/// target - source in x and y (world positions for transforms); not normalised.
engine::Vector2 Direction(engine::Vector2 source, engine::Vector2 target);
engine::Vector2 Direction(const engine::Transform& source, engine::Vector2 target);
engine::Vector2 Direction(const engine::Transform& source, const engine::Transform& target);

engine::Vector2 Rotate2DRad(engine::Vector2 vector, float radians);
engine::Vector2 Rotate2DDeg(engine::Vector2 vector, float degrees);
/// The unit vector at this angle from +x.
engine::Vector2 DirectionFromRad(float radians);
engine::Vector2 DirectionFromDeg(float degrees);

/// The signed angle from +x to the direction, in (-180, 180]: -x gives +180 and
/// a (nearly) zero direction 0.
float DegFromDirection(engine::Vector2 direction);
/// The same in radians, in (-pi, pi].
float RadFromDirection(engine::Vector2 direction);

/// Whether the target lies on the clockwise side of the origin's up axis; a
/// target on the line is not.
bool IsRightOf(const engine::Transform& target, const engine::Transform& origin);

} // namespace TransformExtensions
} // namespace foundation
