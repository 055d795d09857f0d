// Geometry over a room's border: the rectangle as a box of unbounded depth, and
// where a ray's line crosses it.
#pragma once

#include <optional>

#include <engine/core/math_types.h>

namespace engine {
class Transform;
}

namespace game::dungeon {

class LevelBorder;

namespace LevelBorderExtensions {

/// The rectangle as a box centred in it at z 0, with an infinite depth.
engine::Bounds GetBounds(const LevelBorder& border);

/// Where the ray (origin, unit direction) enters the box by the slab test: the distance
/// along the ray, or none when it misses or the box lies behind it. From an origin inside
/// the rectangle the distance is negative: it reaches back to the edge behind the origin,
/// where wall-mounted things are placed facing along the ray.
std::optional<float> IntersectRay(const LevelBorder& border, engine::Vector3 origin,
                                  engine::Vector3 direction);
/// The same along the transform's right vector from its position (a right vector shorter
/// than 1e-5 gives no direction).
std::optional<float> IntersectRay(const LevelBorder& border, const engine::Transform& transform);

} // namespace LevelBorderExtensions

} // namespace game::dungeon
