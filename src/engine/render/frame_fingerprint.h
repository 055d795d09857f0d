// FrameFingerprint: a 64-bit digest of what a frame draws, so that the render
// system can leave out a frame whose picture cannot differ from the one last
// drawn. The render device, told to fingerprint, folds each call it is given
// into one in place of drawing it: targets, viewports, clears, every item of a
// sorted draw list (vertices, indices, texture, mask, clip and material) and
// full-screen passes, with materials by value (shader, blend, keywords and
// every property) and textures by identity and the version of their pixels.
//
// Writes onto the picture after the cameras (the overlay and what follows it)
// are also kept one by one as PaintedAreas, the digest of each with the pixels
// it may touch, so that a frame that differs from the last only in a few of
// them can redraw just the rectangle they cover (ChangedArea).
//
// It allocates nothing once its records have room, and reads each byte once.
#pragma once

#include <cstdint>
#include <span>

#include <engine/core/math_types.h>

namespace engine {
class Material;
class Texture;
} // namespace engine

namespace engine::detail {

class FrameFingerprint {
public:
    void Add(std::uint64_t value) noexcept;
    void Add(float value) noexcept;
    void Add(Vector2Int value) noexcept;
    void Add(Color value) noexcept;
    void Add(const glm::mat4& value) noexcept;
    /// Any plain bytes: vertices, indices.
    void AddBytes(std::span<const std::byte> bytes) noexcept;
    /// A texture by identity and the version of its pixels; none counts too.
    void Add(const Texture* texture) noexcept;
    /// A material by value, so that one set again to the same values leaves the digest as it was.
    void Add(const Material& material) noexcept;

    std::uint64_t Value() const noexcept;

private:
    std::uint64_t _hash = 0x9E3779B97F4A7C15ull;
    std::uint64_t _length = 0;
};

/// Pixels [x0, x1) by [y0, y1) of the picture, origin bottom left; empty when x0 >= x1.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool Empty() const noexcept { return x0 >= x1 || y0 >= y1; }
    /// The smallest box holding both.
    PixelBox Union(const PixelBox& other) const noexcept;
    PixelBox Intersect(const PixelBox& other) const noexcept;
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

/// One write onto the picture: its digest and the pixels it may change.
struct PaintedArea {
    std::uint64_t digest = 0;
    PixelBox box;
    friend bool operator==(const PaintedArea&, const PaintedArea&) = default;
};

/// The pixels that differ between two pictures painted by these writes over the same
/// background: every write that is not the same in both, where it was and where it is. Writes
/// are matched by position; from the first that is missing in one of them, all the rest count.
PixelBox ChangedArea(std::span<const PaintedArea> before, std::span<const PaintedArea> now) noexcept;

/// The digest of a whole list of writes.
std::uint64_t Digest(std::span<const PaintedArea> areas) noexcept;

} // namespace engine::detail
