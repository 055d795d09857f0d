/*
 * Treats the room's flat rectangle as a box without limit in z and finds where a ray meets its
 * walls.
 */
#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include <engine/content/schema.h>
#include <engine/scene/transform.h>
#include <game/dungeon/room/level_border.h>
#include <game/dungeon/room/level_border_extensions.h>

namespace game::dungeon {

void BorderRect::Describe(engine::Schema<BorderRect>& schema) {
    schema.Field("x", &BorderRect::x);
    schema.Field("y", &BorderRect::y);
    // A negative size would put the maximum edge below the minimum, which clamping into the border
    // cannot handle.
    schema.Field("width", &BorderRect::width).AtLeast(0.f);
    schema.Field("height", &BorderRect::height).AtLeast(0.f);
}

void LevelBorder::Describe(engine::Schema<LevelBorder>& schema) {
    schema.Field("_border", &LevelBorder::_border);
}

namespace LevelBorderExtensions {

engine::Bounds GetBounds(const LevelBorder& border) {
    const engine::Rect rect = border.Border();
    const engine::Vector2 center = rect.Center();
    // The infinite half-depth makes the z walls unreachable, so depth alone cannot make a ray
    // miss.
    return {{center.x, center.y, 0.f},
            {rect.width * 0.5f, rect.height * 0.5f, std::numeric_limits<float>::infinity()}};
}

std::optional<float> IntersectRay(const LevelBorder& border, engine::Vector3 origin,
                                  engine::Vector3 direction) {
    const engine::Bounds box = GetBounds(border);
    float entry = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float toCenter = box.center[axis] - origin[axis];
        const float extent = box.extents[axis];
        if (direction[axis] == 0.f) {
            // Parallel to this pair of walls: it never crosses them, so it is either between them
            // all along or never. (Written out: the infinite factor would meet a zero on an edge.)
            if (toCenter + extent < 0.f || toCenter - extent > 0.f) return std::nullopt;
            continue;
        }
        const float factor = 1.f / direction[axis];
        // Distances to the two walls of this axis, in either order. For a border from x -9 to 9,
        // an origin at x -12 and direction +x, t0 is 21 and t1 is 3.
        const float t0 = (toCenter + extent) * factor;
        const float t1 = (toCenter - extent) * factor;
        entry = std::max(entry, std::min(t0, t1));
        exit = std::min(exit, std::max(t0, t1));
        // The ray misses if it leaves one pair of walls before entering another, or if the box
        // lies wholly behind it.
        if (entry > exit || exit < 0.f) return std::nullopt;
    }
    // Negative when the origin is inside: from the centre of that border along +x it is -9.
    return entry;
}

std::optional<float> IntersectRay(const LevelBorder& border, const engine::Transform& transform) {
    const engine::Vector3 right = transform.Right();
    const float length = glm::length(right);
    // A near-zero axis becomes a zero direction, which yields minus infinity inside the border and
    // no hit outside. Otherwise unit length makes the result a distance in world units.
    const engine::Vector3 direction = length < 1e-5f ? engine::Vector3(0.f) : right / length;
    return IntersectRay(border, transform.Position(), direction);
}

} // namespace LevelBorderExtensions

} // namespace game::dungeon
