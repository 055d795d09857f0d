// QueryShape: a convex shape placed in the world, as queries test it and as a
// collider is at one instant: up to four corners rounded by a radius. A circle
// is one corner with a radius, a capsule two, a box four with none, a point one
// with none. Sizes of zero are legal: a box of no width is a segment, a circle
// of no radius a point.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include <engine/core/math_types.h>
#include <engine/physics/physics_types.h>

namespace engine {

class QueryShape {
public:
    static constexpr std::size_t MAX_CORNERS = 4;

    /// A point at the origin.
    QueryShape() = default;

    static QueryShape Point(Vector2 point);
    /// A negative radius counts as 0.
    static QueryShape Circle(Vector2 center, float radius);
    /// `size` is the full width and height before turning by `angle` degrees; negative sizes count as 0.
    static QueryShape Box(Vector2 center, Vector2 size, float angle);
    /// Fits its `size` box: the radius is half the smaller side, and the straight part lies
    /// along `direction` before turning by `angle` degrees.
    static QueryShape Capsule(Vector2 center, Vector2 size, CapsuleDirection direction, float angle);
    /// The convex hull of `corners` (one to four points, which may repeat), rounded by `radius`.
    static QueryShape Rounded(std::span<const Vector2> corners, float radius);

    std::span<const Vector2> Corners() const noexcept { return {_corners.data(), _count}; }
    float Radius() const noexcept { return _radius; }
    /// The point that casts report as a hit's centroid: the mean of the corners.
    Vector2 Center() const noexcept;
    /// The smallest axis-aligned rectangle around the shape.
    Rect Bounds() const noexcept;
    QueryShape Translated(Vector2 by) const noexcept;
    /// False when a corner or the radius is not a finite number.
    bool IsFinite() const noexcept;

    friend bool operator==(const QueryShape& a, const QueryShape& b) noexcept;

private:
    std::array<Vector2, MAX_CORNERS> _corners{};
    std::size_t _count = 1;
    float _radius = 0.f;
};

} // namespace engine
