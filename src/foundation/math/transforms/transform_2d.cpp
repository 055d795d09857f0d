/*
 * Flattens an engine transform into a 2D pose, dropping its z position and its Euler angles about
 * x and y.
 */
#include <engine/scene/transform.h>
#include <foundation/math/angles.h>
#include <foundation/math/transforms/transform_2d.h>

namespace foundation {

Transform2D Transform2D::FromTransform(const engine::Transform& transform) {
    const engine::Vector3 position = transform.Position();
    return Transform2D({position.x, position.y}, transform.EulerAngles().z * Math::DEG_TO_RAD);
}

} // namespace foundation
