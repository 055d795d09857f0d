/*
 * Turns each cast's arguments into a starting shape and a direction, and instantiates the query
 * families, which take their own parameter lists from the signatures of these functions.
 */
#include <foundation/physics/physics_2d_extensions.h>

namespace foundation::Physics2DExtensions::detail {

CastStart Ray(engine::Vector2 origin, engine::Vector2 direction) {
    return {engine::QueryShape::Point(origin), direction};
}

CastStart Line(engine::Vector2 start, engine::Vector2 end) {
    // The direction keeps the segment's full length: (1, 1) to (4, 5) gives (3, 4), while
    // LineLength supplies the distance, 5.
    return {engine::QueryShape::Point(start), end - start};
}

float LineLength(engine::Vector2 start, engine::Vector2 end) {
    return glm::length(end - start);
}

CastStart Circle(engine::Vector2 origin, float radius, engine::Vector2 direction) {
    return {engine::QueryShape::Circle(origin, radius), direction};
}

CastStart Box(engine::Vector2 origin, engine::Vector2 size, float angle, engine::Vector2 direction) {
    return {engine::QueryShape::Box(origin, size, angle), direction};
}

CastStart Capsule(engine::Vector2 origin, engine::Vector2 size, engine::CapsuleDirection capsuleDirection,
                  float angle, engine::Vector2 direction) {
    return {engine::QueryShape::Capsule(origin, size, capsuleDirection, angle), direction};
}

// Every form of every family, compiled here once.
template struct CastFamily<&Ray>;
// The second argument removes the distance parameter; the family passes the same arguments to both
// functions, so their parameter lists must stay alike.
template struct CastFamily<&Line, &LineLength>;
template struct CastFamily<&Circle>;
template struct CastFamily<&Box>;
template struct CastFamily<&Capsule>;
template struct OverlapFamily<&engine::QueryShape::Point>;
template struct OverlapFamily<&engine::QueryShape::Circle>;
template struct OverlapFamily<&engine::QueryShape::Box>;
template struct OverlapFamily<&engine::QueryShape::Capsule>;
// Passes on an existing collider by reference, where the other overlaps build a shape from values.
template struct OverlapFamily<&Itself>;

} // namespace foundation::Physics2DExtensions::detail
