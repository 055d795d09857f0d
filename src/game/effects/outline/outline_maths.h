// The outline's arithmetic, apart from drawing: the screen rectangles that the
// marked renderers cover, the projection that maps a rectangle onto a whole
// buffer, the buffers' size and the jump-flood steps.
//
// Screen pixels are the camera picture's, origin bottom left, y up.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <span>

#include <engine/core/math_types.h>
#include <engine/render/camera.h>

namespace game::effects {

/// A rectangle of whole camera pixels.
struct PixelRect {
    std::int32_t x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// A few rectangles that never overlap, holding every rectangle added: the outline floods each
/// on its own, so that marked renderers far apart cost their own pixels and not the whole span
/// between them. A rectangle that overlaps others is merged with them into the box around them
/// all; past MAX_RECTS, the two whose box wastes the fewest pixels are merged. Since every
/// rectangle added ends inside one of the set, a renderer's outline never crosses from one to
/// another.
class ScreenRectSet {
public:
    static constexpr std::size_t MAX_RECTS = 8;

    void Add(PixelRect rect);
    std::span<const PixelRect> Rects() const noexcept { return {_rects.data(), _count}; }
    void Clear() noexcept { _count = 0; }

private:
    /// Room for one past the limit, merged away at once.
    std::array<PixelRect, MAX_RECTS + 1> _rects{};
    std::size_t _count = 0;
};

/// Gathers the screen extent of world boxes seen through one view-projection.
class ScreenRectBuilder {
public:
    ScreenRectBuilder(const engine::Matrix4& viewProjection, engine::Vector2Int screenSize)
        : _viewProjection(viewProjection)
        , _screen(screenSize) {}

    /// Adds the box's eight corners. False, and from then on the whole screen, when a corner
    /// lies at or behind the camera plane (its clip w is not positive).
    bool Add(const engine::Bounds& bounds);
    /// The boxes' extent grown by `expand` pixels on every side, snapped outwards to whole
    /// pixels and clamped to the screen. False when no box was added or nothing of them is left
    /// on screen.
    bool TryGetRect(float expand, PixelRect& rect) const;

private:
    engine::Matrix4 _viewProjection;
    engine::Vector2Int _screen;
    engine::Vector2 _min{std::numeric_limits<float>::infinity()};
    engine::Vector2 _max{-std::numeric_limits<float>::infinity()};
    bool _any = false;
    bool _wholeScreen = false;
};

/// The projection followed by the map of the rectangle's part of normalized device space onto
/// the whole [-1, 1] square, so that a buffer drawn with it covers exactly the rectangle.
engine::Matrix4 MakeScissorProjection(const engine::Matrix4& projection, const PixelRect& rect,
                                      engine::Vector2Int screenSize);

/// The resolution scale clamped to [0.25, 1]; not a number gives 1.
float ClampedScale(float resolutionScale);
/// The buffers' size for a rectangle: scale times its size, rounded to the nearest whole
/// number (ties to even), at least 1.
engine::Vector2Int BufferSize(const PixelRect& rect, float scale);

/// The render target that holds a buffer of this size in its bottom-left corner: each side
/// rounded up to a multiple of TARGET_GRANULARITY, so that a rectangle that changes size as its
/// renderers move reuses the frame's pooled targets instead of making new ones.
inline constexpr int TARGET_GRANULARITY = 128;
engine::Vector2Int PooledTargetSize(engine::Vector2Int bufferSize);

/// The largest step exponent n of the flood over this many buffer pixels: steps 2^n down to 1
/// reach 2^(n+1) - 1 pixels, the first such reach that covers the width.
int StepCount(float scaledWidth);
/// The step of exponent i, in texels along one axis. The half keeps 2^i whole when the shader
/// truncates it.
inline float AxisWidthOf(int i) {
    return static_cast<float>(1 << i) + 0.5f;
}

} // namespace game::effects
