// The quads of a sprite: simple, nine-sliced or tiled, in a renderer's local
// units, placed in the world by its object's pose. Internal to the module.
#pragma once

#include <cstdint>
#include <span>

#include <engine/core/math_types.h>
#include <engine/render/draw_list.h>
#include <engine/render/sprite.h>

namespace engine {
class Transform;
}

namespace engine::detail {

/// A 2D affine map: local (x, y) goes to origin + x·axisX + y·axisY.
struct Affine2 {
    Vector2 axisX{1.f, 0.f};
    Vector2 axisY{0.f, 1.f};
    Vector2 origin{0.f};

    Vector2 Apply(Vector2 p) const noexcept { return origin + axisX * p.x + axisY * p.y; }
};

/// The object's world pose seen from above (z dropped); flips mirror about its origin.
Affine2 WorldAffine(const Transform& transform, bool flipX, bool flipY);

/// The sprite's rectangle in local units when drawn at `size`, its pivot at the origin.
Rect LocalRect(const Sprite& sprite, Vector2 size) noexcept;

/// The world box of a local rectangle.
Bounds WorldBoundsOf(const Affine2& pose, const Rect& local) noexcept;

enum class SliceMode : std::uint8_t { Simple, Sliced, Tiled };

/// How many quads the sprite takes in this mode at this size (Simple: 1).
std::size_t QuadCount(const Sprite& sprite, SliceMode mode, Vector2 size);
/// Writes the quads (QuadCount of them) into `vertices`.
void WriteQuads(std::span<Vertex> vertices, const Sprite& sprite, SliceMode mode, Vector2 size,
                const Affine2& pose, Color32 color);

} // namespace engine::detail
