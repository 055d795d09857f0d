/*
 * Turns the settings of circle, box and capsule colliders into query shapes in world space.
 * Setters clamp their input, ignore a value equal to the current one and otherwise call
 * ShapeChanged; ComputeShape then builds the shape from the fields and the transform as they
 * stand. Boxes and capsules both become rounded corner sets: four corners with no radius, or two
 * ends with one.
 */
#include <cmath>

#include <engine/physics/shape_colliders.h>

namespace engine {
namespace {

// NaN fails the comparison and so becomes 0 too, which std::max would not promise for either
// argument order.
float NotNegative(float value) {
    return value > 0.f ? value : 0.f;
}

} // namespace

void CircleCollider::Describe(Schema<CircleCollider>& schema) {
    DescribeCollider(schema);
    schema.Field("radius", &CircleCollider::_radius).AtLeast(0.f);
}

void CircleCollider::SetRadius(float radius) {
    // Clamped before the comparison: setting -3 on a radius of 0 changes nothing and reports
    // nothing.
    radius = NotNegative(radius);
    if (radius == _radius) return;
    _radius = radius;
    ShapeChanged();
}

QueryShape CircleCollider::ComputeShape() const {
    const Vector3 scale = Transform().LossyScale();
    // The absolute values keep a mirrored object's radius positive: radius 0.5 at scale (-2, 1)
    // gives 1.
    const float grow = std::max(std::abs(scale.x), std::abs(scale.y));
    return QueryShape::Circle(ToWorld(Offset()), NotNegative(_radius) * grow);
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    DescribeCollider(schema);
    schema.Field("size", &BoxCollider::_size).AtLeast(0.f);
}

void BoxCollider::SetSize(Vector2 size) {
    size = {NotNegative(size.x), NotNegative(size.y)};
    if (size == _size) return;
    _size = size;
    ShapeChanged();
}

QueryShape BoxCollider::ComputeShape() const {
    const Vector2 half(NotNegative(_size.x) * 0.5f, NotNegative(_size.y) * 0.5f);
    const Vector2 at = Offset();
    // Every corner through the whole transform: turns, mirrors and uneven scales included.
    const std::array<Vector2, 4> corners{
        ToWorld(at + Vector2(-half.x, -half.y)), ToWorld(at + Vector2(half.x, -half.y)),
        ToWorld(at + Vector2(half.x, half.y)), ToWorld(at + Vector2(-half.x, half.y))};
    return QueryShape::Rounded(corners, 0.f);
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
    DescribeCollider(schema);
    schema.Field("size", &CapsuleCollider::_size).AtLeast(0.f);
    schema.Field("direction", &CapsuleCollider::_direction);
}

void CapsuleCollider::SetSize(Vector2 size) {
    size = {NotNegative(size.x), NotNegative(size.y)};
    if (size == _size) return;
    _size = size;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    if (direction == _direction) return;
    _direction = direction;
    ShapeChanged();
}

QueryShape CapsuleCollider::ComputeShape() const {
    // The object's axes in the world, with their lengths as the scale along each.
    const Vector2 xAxis(Transform().TransformVector({1.f, 0.f, 0.f}));
    const Vector2 yAxis(Transform().TransformVector({0.f, 1.f, 0.f}));
    const float width = NotNegative(_size.x) * glm::length(xAxis);
    const float height = NotNegative(_size.y) * glm::length(yAxis);
    const float radius = std::min(width, height) * 0.5f;
    const bool vertical = _direction == CapsuleDirection::Vertical;
    // Half the straight part, between the end centres. A vertical 1 by 2 capsule at scale 1 has
    // radius 0.5 and half 0.5. A vertical 2 by 1 one has radius 0.5 and half 0, so both ends meet
    // and it is a circle.
    const float half = NotNegative((vertical ? height : width) * 0.5f - radius);
    const Vector2 axis = vertical ? yAxis : xAxis;
    const float axisLength = glm::length(axis);
    // An axis scaled to nothing has no direction; dividing by its length would put NaN into both
    // ends.
    const Vector2 along = axisLength > 0.f ? axis / axisLength : Vector2(0.f);
    const Vector2 center = ToWorld(Offset());
    const std::array<Vector2, 2> ends{center - along * half, center + along * half};
    return QueryShape::Rounded(ends, radius);
}

} // namespace engine
