// Exact tests between two query shapes, over Box2D's distance function
// (engine-internal). Distances are in world units; shapes that touch overlap.
#pragma once

#include <optional>

#include <box2d/b2_collision.h>

#include <engine/physics/query_shape.h>

namespace engine::detail::Geometry {

/// How near two shapes must come to count as touching.
inline constexpr float TOUCH = 1e-5f;

struct Meeting {
    float distance = 0.f;    ///< How far the moving shape went.
    Vector2 point{0.f};      ///< On the fixed shape's surface.
    Vector2 normal{0.f};     ///< The fixed shape's surface normal there, toward the moving one.
    bool overlapped = false; ///< They overlapped before moving.
};

bool Overlaps(const QueryShape& a, const QueryShape& b);

/// The point of `shape` nearest to `point`; `point` itself when inside.
Vector2 ClosestPoint(const QueryShape& shape, Vector2 point);

/// Moves `moving` along the unit vector `direction` (or not at all, for a zero one) for up
/// to `distance` and reports where it first touches `fixed`. Shapes that overlap at the
/// start meet at distance 0, with the normal against the direction.
std::optional<Meeting> Cast(const QueryShape& fixed, const QueryShape& moving, Vector2 direction,
                            float distance);

/// The shape's bounds as Box2D's tree takes them.
b2AABB BoxOf(const QueryShape& shape);

} // namespace engine::detail::Geometry
