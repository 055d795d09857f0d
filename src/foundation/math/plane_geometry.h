// Small helpers over 2D vectors, rectangles and boxes.
#pragma once

#include <engine/core/math_types.h>

namespace foundation::Math {

/// A.y B.x - A.x B.y: positive when B lies clockwise of A (the opposite sign of
/// the usual 2D cross product).
float Cross(const engine::Vector2& A, const engine::Vector2& B);

/// The point at fraction t of the way round the rectangle's edge, starting at
/// the corner (xMin, yMax) and running clockwise: along the top edge, down the
/// right, back along the bottom and up the left. t and t + 1 give the same point.
engine::Vector2 LerpPerimeter(const engine::Rect& rect, float t);

/// Where the contained rectangle's position can move while it stays inside:
/// the containing position and the difference of the sizes.
engine::Rect GetMovementExtents(const engine::Rect& containing, const engine::Rect& contained);

/// A rectangle whose position is the box's centre (not its minimum corner) and
/// whose size is the box's full size in x and y.
engine::Rect ToRect(const engine::Bounds& bounds);

/// The corner of the box farthest from the point; an axis on which the point
/// equals the centre takes the upper side.
engine::Vector3 FarthestPoint(const engine::Bounds& bounds, const engine::Vector3& point);

} // namespace foundation::Math
