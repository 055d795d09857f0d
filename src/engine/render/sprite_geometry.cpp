/*
 * Works out the quads of a sprite and places them in the world. Each axis is cut on its own into
 * segments that pair a stretch of local space with a stretch of texture, and the quads are all
 * pairs of an x and a y segment. QuadCount and WriteQuads build the same axes, so a caller must
 * give both the same sprite, mode and size, and reserve the counted quads before writing.
 */
#include <algorithm>
#include <cmath>
#include <iterator>

#include <engine/render/sprite_geometry.h>
#include <engine/scene/transform.h>

namespace engine::detail {
namespace {

/// Past this many tiles along one side, a tiled sprite is stretched instead.
constexpr std::size_t MAX_TILES = 256;

/// One stretch of a row or column: positions p0..p1 show texture t0..t1.
struct Segment {
    // t0 may be greater than t1, as it is on the y axis, where v falls while y rises.
    float p0, p1, t0, t1;
};

struct Axis {
    // Room for the tiles plus one segment for each border.
    Segment segments[MAX_TILES + 2];
    std::size_t count = 0;

    void Add(float p0, float p1, float t0, float t1) {
        // Empty stretches are dropped, so an axis of no length has no segments and the sprite no
        // quads.
        if (p1 > p0 && count < std::size(segments)) segments[count++] = {p0, p1, t0, t1};
    }
};

/// The segments along one axis. `lo` and `hi` are the borders in local units and `tlo`, `thi`
/// in texture units; the texture runs from t0 to t1 over the sprite's natural length `natural`.
void Build(Axis& axis, SliceMode mode, float start, float length, float natural, float lo, float hi, float t0,
           float t1, float tlo, float thi) {
    // Tiled without borders goes on, since its middle is then the whole sprite and still repeats.
    if (mode == SliceMode::Simple || (lo <= 0.f && hi <= 0.f && mode == SliceMode::Sliced)) {
        axis.Add(start, start + length, t0, t1);
        return;
    }
    // Borders longer than the drawn length shrink in proportion: 3 and 1 in a length of 2 become
    // 1.5 and 0.5, and the middle vanishes. Their texture parts stay whole, so they look squeezed.
    if (lo + hi > length && lo + hi > 0.f) {
        const float shrink = length / (lo + hi);
        lo *= shrink;
        hi *= shrink;
    }
    // Borders are positive lengths, so dir turns them towards the inside of a texture range that
    // may run backwards.
    const float dir = t1 >= t0 ? 1.f : -1.f;
    const float innerT0 = t0 + dir * tlo, innerT1 = t1 - dir * thi;
    axis.Add(start, start + lo, t0, innerT0);
    const float innerStart = start + lo, innerEnd = start + length - hi;
    // One tile is the natural length of the middle: with natural 2, a texture range of 0.5 and
    // borders taking 0.125 of it, a quarter goes to borders and the step is 1.5.
    const float step = natural - (natural > 0.f ? (tlo + thi) / std::abs(t1 - t0) * natural : 0.f);
    const float repeats = step > 0.f ? (innerEnd - innerStart) / step : 0.f;
    const bool tile = mode == SliceMode::Tiled && repeats > 0.f && repeats <= static_cast<float>(MAX_TILES);
    if (!tile) {
        axis.Add(innerStart, innerEnd, innerT0, innerT1);
    } else {
        // Counted, not stepped: summing the step drifts and would run one tile past the bound.
        // A remnant under a thousandth of a tile is rounding, taken up by the last tile.
        const float whole = std::floor(repeats);
        // 2.5 repeats give three tiles, the last cut to half a step; 2.0004 give two. The lower
        // bound of 1 keeps a middle shorter than a thousandth of a tile from disappearing.
        const auto tiles = std::clamp(static_cast<std::size_t>(whole) + (repeats - whole > 1e-3f ? 1u : 0u),
                                      std::size_t{1}, MAX_TILES);
        for (std::size_t i = 0; i < tiles; ++i) {
            const float p = innerStart + static_cast<float>(i) * step;
            const float end = i + 1 == tiles ? innerEnd : std::min(p + step, innerEnd);
            // A cut tile shows the same share of the texture as of its length, so the pattern
            // keeps its scale.
            axis.Add(p, end, innerT0, innerT0 + (innerT1 - innerT0) * ((end - p) / step));
        }
    }
    axis.Add(innerEnd, start + length, innerT1, t1);
}

void BuildBoth(Axis& x, Axis& y, const Sprite& sprite, SliceMode mode, Vector2 size) {
    // Borders are needed twice: divided by pixels per unit they are local lengths, times a texel
    // they are texture lengths. The sprite must not be empty, because its texture is dereferenced
    // for the texel size.
    const Rect local = LocalRect(sprite, size);
    const Vector2 natural = sprite.Size();
    const SpriteBorder border = sprite.Border();
    const float ppu = sprite.PixelsPerUnit();
    const Vector4 uv = sprite.Uv();
    const Vector2 texel = Vector2{1.f} / Vector2{sprite.GetTexture()->Size()};
    Build(x, mode, local.x, local.width, natural.x, border.left / ppu, border.right / ppu, uv.x, uv.z,
          border.left * texel.x, border.right * texel.x);
    Build(y, mode, local.y, local.height, natural.y, border.bottom / ppu, border.top / ppu, uv.y, uv.w,
          border.bottom * texel.y, border.top * texel.y);
}

} // namespace

Affine2 WorldAffine(const Transform& transform, bool flipX, bool flipY) {
    const Vector3 position = transform.Position();
    const Vector3 scale = transform.LossyScale();
    const glm::mat3 rotation = glm::mat3_cast(transform.Rotation());
    Affine2 pose;
    // Column 0 of the rotation is where the local x axis points. Negating the scale mirrors about
    // the local origin, which LocalRect puts at the pivot.
    pose.axisX = Vector2{rotation[0]} * (flipX ? -scale.x : scale.x);
    pose.axisY = Vector2{rotation[1]} * (flipY ? -scale.y : scale.y);
    pose.origin = {position.x, position.y};
    return pose;
}

Rect LocalRect(const Sprite& sprite, Vector2 size) noexcept {
    const Vector2 pivot = sprite.Pivot();
    // A size of 4 by 2 with pivot (0.5, 0) spans x from -2 to 2 and y from 0 to 2.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Bounds WorldBoundsOf(const Affine2& pose, const Rect& local) noexcept {
    // All four corners are needed, because under rotation or a flip any of them can be the extreme
    // one.
    const Vector2 a = pose.Apply({local.XMin(), local.YMin()});
    const Vector2 b = pose.Apply({local.XMax(), local.YMin()});
    const Vector2 c = pose.Apply({local.XMax(), local.YMax()});
    const Vector2 d = pose.Apply({local.XMin(), local.YMax()});
    const Vector2 lo = glm::min(glm::min(a, b), glm::min(c, d));
    const Vector2 hi = glm::max(glm::max(a, b), glm::max(c, d));
    return {{(lo + hi) * 0.5f, 0.f}, {(hi - lo) * 0.5f, 0.f}};
}

std::size_t QuadCount(const Sprite& sprite, SliceMode mode, Vector2 size) {
    if (mode == SliceMode::Simple) return 1;
    Axis x, y;
    BuildBoth(x, y, sprite, mode, size);
    return x.count * y.count;
}

// The span must hold four vertices per counted quad. Sliced and tiled quads are written in rows,
// starting at the lowest y.
void WriteQuads(std::span<Vertex> vertices, const Sprite& sprite, SliceMode mode, Vector2 size,
                const Affine2& pose, Color32 color) {
    auto quad = [&](std::size_t at, const Segment& sx, const Segment& sy) {
        Vertex* v = &vertices[at * 4];
        v[0] = {pose.Apply({sx.p0, sy.p0}), {sx.t0, sy.t0}, color};
        v[1] = {pose.Apply({sx.p1, sy.p0}), {sx.t1, sy.t0}, color};
        v[2] = {pose.Apply({sx.p1, sy.p1}), {sx.t1, sy.t1}, color};
        v[3] = {pose.Apply({sx.p0, sy.p1}), {sx.t0, sy.t1}, color};
    };
    if (mode == SliceMode::Simple) {
        const Rect local = LocalRect(sprite, size);
        const Vector4 uv = sprite.Uv();
        quad(0, {local.XMin(), local.XMax(), uv.x, uv.z}, {local.YMin(), local.YMax(), uv.y, uv.w});
        return;
    }
    Axis x, y;
    BuildBoth(x, y, sprite, mode, size);
    std::size_t at = 0;
    for (std::size_t j = 0; j < y.count; ++j) {
        for (std::size_t i = 0; i < x.count; ++i)
            quad(at++, x.segments[i], y.segments[j]);
    }
}

} // namespace engine::detail
