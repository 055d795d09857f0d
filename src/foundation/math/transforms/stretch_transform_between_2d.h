// Stretches a sprite (one unit wide, centred on its origin) between two points.
#pragma once

#include <engine/core/math_types.h>

namespace engine {
class Transform;
}

namespace foundation::StretchTransformBetween2D {

/// Places the transform at the midpoint with z 0, points its right axis at
/// point2 and sets its local x scale to twice the distance between the points;
/// y and z scale are kept.
void StretchBetween(engine::Transform& transform, engine::Vector2 point1, engine::Vector2 point2);

} // namespace foundation::StretchTransformBetween2D
