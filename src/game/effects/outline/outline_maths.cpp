#include <algorithm>
#include <cmath>

#include <game/effects/outline/outline_maths.h>

namespace game::effects {

namespace {

/// Far enough that no outline needs more: 2^16 - 1 pixels.
constexpr int MAX_STEP = 15;

/// Clamps to [0, high]; not a number gives `nan`.
float Clamp(float value, float high, float nan) {
    if (std::isnan(value)) return nan;
    return std::clamp(value, 0.f, high);
}

bool Overlap(const PixelRect& a, const PixelRect& b) noexcept {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

PixelRect Union(const PixelRect& a, const PixelRect& b) noexcept {
    const std::int32_t x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const std::int32_t x1 = std::max(a.x + a.width, b.x + b.width);
    const std::int32_t y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

/// Pixels, in 64 bits: a screen's rectangles stay far below its range.
std::int64_t Area(const PixelRect& rect) noexcept {
    return static_cast<std::int64_t>(rect.width) * rect.height;
}

} // namespace

void ScreenRectSet::Add(PixelRect rect) {
    if (rect.width <= 0 || rect.height <= 0) return;
    for (;;) {
        // Swallows every rectangle it overlaps, then looks again: the grown box may reach more.
        for (std::size_t i = 0; i < _count;) {
            if (!Overlap(rect, _rects[i])) {
                ++i;
                continue;
            }
            rect = Union(rect, _rects[i]);
            _rects[i] = _rects[--_count];
            i = 0;
        }
        _rects[_count++] = rect;
        if (_count <= MAX_RECTS) return;
        // One too many: the pair whose box adds the fewest pixels is merged, and added again.
        std::size_t first = 0, second = 1;
        std::int64_t leastWaste = std::numeric_limits<std::int64_t>::max();
        for (std::size_t i = 0; i < _count; ++i) {
            for (std::size_t j = i + 1; j < _count; ++j) {
                const std::int64_t waste =
                    Area(Union(_rects[i], _rects[j])) - Area(_rects[i]) - Area(_rects[j]);
                if (waste < leastWaste) {
                    leastWaste = waste;
                    first = i;
                    second = j;
                }
            }
        }
        rect = Union(_rects[first], _rects[second]);
        // The later one first, so that the swap from the end does not move the other.
        _rects[second] = _rects[--_count];
        _rects[first] = _rects[--_count];
    }
}

bool ScreenRectBuilder::Add(const engine::Bounds& bounds) {
    if (_wholeScreen) return false;
    _any = true;
    const engine::Vector2 screen{_screen};
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vector4 point{
            bounds.center.x + ((corner & 1) ? bounds.extents.x : -bounds.extents.x),
            bounds.center.y + ((corner & 2) ? bounds.extents.y : -bounds.extents.y),
            corner < 4 ? bounds.center.z - bounds.extents.z : bounds.center.z + bounds.extents.z, 1.f};
        const engine::Vector4 clip = _viewProjection * point;
        // Not a number is no such corner: its point is ignored below.
        if (clip.w <= 0.f) {
            _wholeScreen = true;
            return false;
        }
        const engine::Vector2 at = (engine::Vector2{clip.x, clip.y} / clip.w * 0.5f + 0.5f) * screen;
        // Comparisons with not-a-number fail, so such a value changes nothing.
        if (at.x < _min.x) _min.x = at.x;
        if (at.y < _min.y) _min.y = at.y;
        if (at.x > _max.x) _max.x = at.x;
        if (at.y > _max.y) _max.y = at.y;
    }
    return true;
}

bool ScreenRectBuilder::TryGetRect(float expand, PixelRect& rect) const {
    if (_wholeScreen) {
        rect = {0, 0, _screen.x, _screen.y};
        return true;
    }
    rect = {};
    if (!_any) return false;
    const engine::Vector2 screen{_screen};
    const float minX = Clamp(std::floor(_min.x - expand), screen.x, screen.x);
    const float minY = Clamp(std::floor(_min.y - expand), screen.y, screen.y);
    const float maxX = Clamp(std::ceil(_max.x + expand), screen.x, 0.f);
    const float maxY = Clamp(std::ceil(_max.y + expand), screen.y, 0.f);
    if (!(maxX - minX > 0.f) || !(maxY - minY > 0.f)) return false;
    // Whole numbers within the screen: the conversions are exact.
    const auto x = static_cast<std::int32_t>(minX), y = static_cast<std::int32_t>(minY);
    rect = {x, y, static_cast<std::int32_t>(maxX) - x, static_cast<std::int32_t>(maxY) - y};
    return true;
}

engine::Matrix4 MakeScissorProjection(const engine::Matrix4& projection, const PixelRect& rect,
                                      engine::Vector2Int screenSize) {
    const float x = static_cast<float>(rect.x), y = static_cast<float>(rect.y);
    const float w = static_cast<float>(rect.width), h = static_cast<float>(rect.height);
    const float W = static_cast<float>(screenSize.x), H = static_cast<float>(screenSize.y);
    engine::Matrix4 scissor{1.f};
    // Column-major: [column][row].
    scissor[0][0] = W / w;
    scissor[1][1] = H / h;
    scissor[3][0] = (W - 2.f * x - w) / w;
    scissor[3][1] = (H - 2.f * y - h) / h;
    return scissor * projection;
}

float ClampedScale(float resolutionScale) {
    if (std::isnan(resolutionScale)) return 1.f;
    return std::clamp(resolutionScale, 0.25f, 1.f);
}

engine::Vector2Int BufferSize(const PixelRect& rect, float scale) {
    // The default rounding mode takes halves to even; sizes stay within the screen's.
    auto side = [scale](std::int32_t pixels) {
        return std::max(1, static_cast<int>(std::nearbyint(scale * static_cast<float>(pixels))));
    };
    return {side(rect.width), side(rect.height)};
}

engine::Vector2Int PooledTargetSize(engine::Vector2Int bufferSize) {
    auto side = [](int pixels) {
        return (std::max(pixels, 1) + TARGET_GRANULARITY - 1) / TARGET_GRANULARITY * TARGET_GRANULARITY;
    };
    return {side(bufferSize.x), side(bufferSize.y)};
}

int StepCount(float scaledWidth) {
    if (!(scaledWidth > 0.f)) return 0;
    const float steps = std::ceil(std::log2(scaledWidth + 1.f)) - 1.f;
    return static_cast<int>(std::clamp(steps, 0.f, static_cast<float>(MAX_STEP)));
}

} // namespace game::effects
