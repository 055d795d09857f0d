// Placing engine transforms from 2D poses, and reading points in a pose's frame.
#pragma once

#include <engine/core/math_types.h>
#include <foundation/math/transforms/transform_2d.h>

namespace engine {
class Transform;
}

namespace foundation::Transform2DExtensions {

/// World position (x, y, 0) and the pose's turn about z, in one call.
void SetPositionAndRotation(engine::Transform& transform, const Transform2D& pose);
/// The same for the local position and rotation.
void SetLocalPositionAndRotation(engine::Transform& transform, const Transform2D& pose);

/// A point given in the pose's own frame, in the frame of the pose's parent.
engine::Vector2 TransformPoint(const Transform2D& transform, engine::Vector2 position);

} // namespace foundation::Transform2DExtensions
