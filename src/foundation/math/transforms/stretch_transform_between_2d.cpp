/*
 * Fits one transform to a segment by setting its position, then its facing, then its local x
 * scale.
 */
#include <engine/scene/transform.h>
#include <foundation/math/transforms/stretch_transform_between_2d.h>
#include <foundation/math/transforms/transform_extensions.h>

namespace foundation::StretchTransformBetween2D {

void StretchBetween(engine::Transform& transform, engine::Vector2 point1, engine::Vector2 point2) {
    transform.SetPosition({(point1.x + point2.x) / 2.f, (point1.y + point2.y) / 2.f, 0.f});
    // LookAt2D measures from the transform's current position, so the midpoint must already be
    // set; otherwise the direction would start from the old place.
    TransformExtensions::LookAt2D(transform, point2);
    engine::Vector3 scale = transform.LocalScale();
    scale.x = 2.f * glm::distance(point1, point2);
    transform.SetLocalScale(scale);
}

} // namespace foundation::StretchTransformBetween2D
