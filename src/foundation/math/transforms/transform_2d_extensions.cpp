/*
 * Bridges 2D poses and engine transforms: the setters expand a pose to a 3D position and
 * quaternion, and TransformPoint does its work in the plane.
 */
#include <engine/scene/transform.h>
#include <foundation/math/transforms/transform_2d_extensions.h>
#include <foundation/math/transforms/transform_extensions.h>

namespace foundation::Transform2DExtensions {

void SetPositionAndRotation(engine::Transform& transform, const Transform2D& pose) {
    transform.SetPositionAndRotation(pose.ToVector3(), pose.ToQuaternion());
}

void SetLocalPositionAndRotation(engine::Transform& transform, const Transform2D& pose) {
    transform.SetLocalPositionAndRotation(pose.ToVector3(), pose.ToQuaternion());
}

// Rotation comes before translation, and no scale takes part: a pose at (1, 0) with a quarter turn
// maps (2, 0) to (0, 2) and then to (1, 2).
engine::Vector2 TransformPoint(const Transform2D& transform, engine::Vector2 position) {
    return transform.Position() + TransformExtensions::Rotate2DRad(position, transform.Rotation());
}

} // namespace foundation::Transform2DExtensions
