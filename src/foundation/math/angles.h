// Angle constants, wrapping and clamping. Angles are in degrees unless a name
// says radians; 2D turns are about z, counterclockwise with x right and y up.
// Every operation is a pure function; the vector overloads of the wrapping
// operations rewrite their argument per component.
#pragma once

#include <engine/core/math_types.h>

namespace foundation::Math {

namespace Degrees {
inline constexpr float CIRCLE = 360.f;
inline constexpr float INV_CIRCLE = 1.f / 360.f;
inline constexpr float HALF_CIRCLE = 180.f;
inline constexpr float QUARTER_CIRCLE = 90.f;
} // namespace Degrees

namespace Radians {
inline constexpr float CIRCLE = 6.2831855f;
inline constexpr float INV_CIRCLE = 0.15915494f;
inline constexpr float HALF_CIRCLE = 3.1415927f;
inline constexpr float QUARTER_CIRCLE = 1.5707964f;
} // namespace Radians

// The older names of the circle's constants.
[[deprecated("Use Degrees.CIRCLE")]] inline constexpr float DEGREES = Degrees::CIRCLE;
[[deprecated("Use Degrees.INV_CIRCLE")]] inline constexpr float INV_DEGREES = Degrees::INV_CIRCLE;
[[deprecated("Use Degrees.HALF_CIRCLE")]] inline constexpr float HALF_ROTATION = Degrees::HALF_CIRCLE;
[[deprecated("Use Degrees.QUARTER_CIRCLE")]] inline constexpr float QUARTER_ROTATION =
    Degrees::QUARTER_CIRCLE;

/// The single-precision factors between the two units.
inline constexpr float RAD_TO_DEG = 57.29578f;
inline constexpr float DEG_TO_RAD = 0.017453292f;

/// The angle equal to `relativeAngle` modulo 360 that lies nearest to
/// `angleInDegrees`; a candidate exactly 180 away may lie on either side.
float GetClosestAngle(float angleInDegrees, float relativeAngle);
/// The multiple of 360 nearest to the angle (an exact half turn goes to the even multiple).
float GetClosestZero(float angleInDegrees);

/// In 0 to 360; a value that is not a number, or an infinite one, gives 360.
float ToPositiveAngle(float angleInDegrees);
void ToPositiveAngle(engine::Vector2& eulerAngles);
void ToPositiveAngle(engine::Vector3& eulerAngles);
void ToPositiveAngle(engine::Vector4& eulerAngles);

/// In -180 to 180: ToPositiveAngle(angle + 180) - 180, so 180 gives -180.
float ToSignedAngle(float angleInDegrees);
void ToSignedAngle(engine::Vector2& eulerAngles);
void ToSignedAngle(engine::Vector3& eulerAngles);
void ToSignedAngle(engine::Vector4& eulerAngles);

/// The unsigned angle between two vectors, 0 to pi; 0 when either is (nearly) zero.
float AngleRadians(const engine::Vector2& from, const engine::Vector2& to);
float AngleRadians(const engine::Vector3& from, const engine::Vector3& to);
/// The same in degrees, 0 to 180.
float AngleDegrees(const engine::Vector2& from, const engine::Vector2& to);
float AngleDegrees(const engine::Vector3& from, const engine::Vector3& to);

/// Clamps an angle to the arc from `min` to `max` counterclockwise, which may
/// pass through 0; the result is then negative on the arc's part below 0
/// (ClampEuler(350, 300, 30) is -10).
float ClampEuler(float value, float min, float max);
void ClampEuler(engine::Vector3& value, const engine::Vector3& min, const engine::Vector3& max);

/// Clamps each Euler angle of the rotation (the engine's order: z, then x, then
/// y) to its arc, in degrees.
void ClampQuaternion(engine::Quaternion& value, const engine::Vector3& min, const engine::Vector3& max);

/// The turn about from x to by the angle between them. Zero or parallel
/// vectors give no turn; opposite ones a half turn about an axis across
/// `from`, about z when `from` lies in the x-y plane.
engine::Quaternion FromToRotation(const engine::Vector3& from, const engine::Vector3& to);

} // namespace foundation::Math
