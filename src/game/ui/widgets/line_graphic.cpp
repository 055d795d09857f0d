/*
 * Draws a polyline as coloured quads and hides it when it falls outside a clip rectangle. Setters
 * store the fill state and mark the vertices dirty; ModifyMesh then reads that state, walks the
 * points and hands each pair of neighbours to CreateLineSegment, which appends to the same mesh.
 * Culling is a separate path: Cull compares the clip rectangle with bounds that
 * GetRootCanvasLineRect derives from the points. Both paths shift points by the same PointsOffset,
 * so the drawn line and its bounds stay aligned.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <engine/content/schema.h>
#include <engine/scene/scene_object.h>
#include <engine/ui/canvas.h>
#include <engine/ui/rect_transform.h>
#include <foundation/math/approximately.h>
#include <foundation/math/transforms/mesh_generation.h>
#include <game/ui/widgets/line_graphic.h>

namespace game::ui {
namespace {

/// Segments no longer than this carry no fill.
constexpr float EPSILON = std::numeric_limits<float>::denorm_min();

float Clamp01(float value) noexcept {
    // Not-a-number reads as an empty fill.
    if (!(value > 0.f)) return 0.f;
    return value < 1.f ? value : 1.f;
}

/// Strict overlap of two rectangles whose sizes may be negative: touching edges do not count.
bool Overlaps(engine::Rect a, engine::Rect b) noexcept {
    // The sides are sorted first, so a rectangle with XMin 10 and XMax 6 is compared as 6 to 10.
    const float aMinX = std::min(a.XMin(), a.XMax()), aMaxX = std::max(a.XMin(), a.XMax());
    const float aMinY = std::min(a.YMin(), a.YMax()), aMaxY = std::max(a.YMin(), a.YMax());
    const float bMinX = std::min(b.XMin(), b.XMax()), bMaxX = std::max(b.XMin(), b.XMax());
    const float bMinY = std::min(b.YMin(), b.YMax()), bMaxY = std::max(b.YMin(), b.YMax());
    // A rectangle of zero size still overlaps when it lies strictly inside the other.
    return aMaxX > bMinX && aMinX < bMaxX && aMaxY > bMinY && aMinY < bMaxY;
}

} // namespace

void LineGraphic::Describe(engine::Schema<LineGraphic>& schema) {
    DescribeLineGraphic(schema);
}

void LineGraphic::SetFillAmount(float fillAmount) {
    // Clamping comes before the comparison, so asking for 1.5 while the fill is already 1 rebuilds
    // nothing.
    const float clamped = Clamp01(fillAmount);
    if (foundation::Approximately(clamped, _fillAmount)) return;
    _fillAmount = clamped;
    SetVerticesDirty();
}

void LineGraphic::SetFillColors(engine::Color unfilledColor, engine::Color filledColor, float fillAmount) {
    _unfilledColor = unfilledColor;
    _filledColor = filledColor;
    _useFillColors = true;
    _fillAmount = Clamp01(fillAmount);
    SetVerticesDirty();
}

void LineGraphic::DisableFillColors() {
    if (!_useFillColors) return;
    _useFillColors = false;
    SetVerticesDirty();
}

// Only the alpha of the graphic's colour is used here: in two-colour mode its red, green and blue
// do not tint the line, but fading the graphic fades both colours. A base alpha of 0.5 under a
// graphic alpha of 0.5 gives 0.25.
engine::Color LineGraphic::ApplyAlpha(engine::Color baseColor) const noexcept {
    baseColor.a *= GetColor().a;
    return baseColor;
}

void LineGraphic::OnPopulateMesh(engine::MeshBuilder& mesh) {
    // The line is written by the graphic's own mesh-modifier hook; no rectangle under it.
    mesh.Clear();
}

// With a size delta of (200, 100) the offset is (100, 50), so the point (0, 0) is drawn at (-100,
// -50).
engine::Vector2 LineGraphic::PointsOffset() const {
    return center ? GetRectTransform().SizeDelta() * 0.5f : engine::Vector2{0.f};
}

// Works in two passes: the whole line in its base colour, then, in two-colour mode, the filled
// part measured by length along the line.
void LineGraphic::ModifyMesh(engine::MeshBuilder& mesh) {
    mesh.Clear();
    const std::size_t n = points.size();
    if (n < 2) return;
    const engine::Vector2 offset = PointsOffset();

    const engine::Color lineColor = _useFillColors ? ApplyAlpha(_unfilledColor) : GetColor();
    for (std::size_t i = 0; i + 1 < n; ++i)
        CreateLineSegment(points[i] - offset, points[i + 1] - offset, mesh, lineColor);
    if (!_useFillColors || _fillAmount <= 0.f) return;

    // Lengths come from the raw points, since subtracting the same offset from both ends would not
    // change them.
    float total = 0.f;
    for (std::size_t i = 0; i + 1 < n; ++i)
        total += glm::length(points[i + 1] - points[i]);
    // Written as a negated comparison so that a not-a-number length also stops here, as does a
    // line whose points all coincide.
    if (!(total > EPSILON)) return;
    float remaining = total * _fillAmount;
    const engine::Color filledColor = ApplyAlpha(_filledColor);
    // Spends the filled length segment by segment. For points (0, 0), (10, 0), (10, 30) and a fill
    // of 0.5, the total is 40 and 20 remain: the first segment takes 10 in full, the second gets t
    // = 10 / 30 and its filled quad ends at (10, 10).
    for (std::size_t i = 0; i + 1 < n && remaining > 0.f; ++i) {
        const engine::Vector2 from = points[i];
        const engine::Vector2 along = points[i + 1] - from;
        const float length = glm::length(along);
        // A repeated point uses up no fill and adds no filled quad.
        if (!(length > EPSILON)) continue;
        if (remaining >= length) {
            CreateLineSegment(from - offset, points[i + 1] - offset, mesh, filledColor);
            remaining -= length;
            continue;
        }
        // Here the remainder is shorter than the segment, so this is the last filled quad. At full
        // fill, rounding in the subtractions can also lead here, with t just under 1.
        const float t = Clamp01(remaining / length);
        CreateLineSegment(from - offset, from + along * t - offset, mesh, filledColor);
        break;
    }
}

void LineGraphic::CreateLineSegment(engine::Vector2 point1, engine::Vector2 point2, engine::MeshBuilder& mesh,
                                    engine::Color segmentColor) const {
    const engine::Color32 color = engine::Color32::From(segmentColor);
    std::array<engine::Vector2, QUAD_VERTICES> corners{};
    foundation::MeshGeneration::CreateLineQuad(thickness * 0.5f, point1, point2, corners);
    // Taken before the vertices are added, because triangle indices count from the start of the
    // whole mesh. For the second segment it is 4, giving triangles 4-5-7 and 4-7-6.
    const std::size_t first = mesh.VertexCount();
    for (const engine::Vector2& corner : corners) {
        engine::Vertex vertex;
        vertex.position = corner;
        vertex.color = color;
        mesh.AddVertex(vertex);
    }
    mesh.AddTriangle(first, first + 1, first + 3);
    mesh.AddTriangle(first, first + 3, first + 2);
}

void LineGraphic::Cull(engine::Rect clipRect, bool validRect) {
    // Without a valid clip rectangle the line is culled and its bounds are not computed.
    const bool cull = !(validRect && Overlaps(GetRootCanvasLineRect(), clipRect));
    if (cull == IsCulled()) return;
    // The new state is stored before the event is raised, and only a real change gets this far.
    SetCulled(cull);
    OnCullStateChanged.Raise(cull);
    OnCullingChanged();
}

engine::Rect LineGraphic::GetRootCanvasLineRect() {
    if (points.empty()) return {};
    // The revisions start out different (1 and 0), so the first call with points fills the cache.
    // Only local bounds are kept; the offset and transforms below are applied on each call, so
    // moving or resizing the graphic needs no new revision.
    if (_cullBoundsRevision != _pointsRevision) {
        _cullBoundsRevision = _pointsRevision;
        engine::Vector2 lo = points.front(), hi = points.front();
        for (const engine::Vector2& point : points) {
            lo = glm::min(lo, point);
            hi = glm::max(hi, point);
        }
        lo -= engine::Vector2{thickness};
        hi += engine::Vector2{thickness};
        _cullBoundsLocal = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }

    const engine::Vector2 offset = PointsOffset();
    const engine::Rect& b = _cullBoundsLocal;
    // All four corners are transformed, because under rotation two opposite ones would no longer
    // give the extremes.
    const std::array<engine::Vector2, 4> corners{
        engine::Vector2{b.XMin(), b.YMin()}, engine::Vector2{b.XMin(), b.YMax()},
        engine::Vector2{b.XMax(), b.YMax()}, engine::Vector2{b.XMax(), b.YMin()}};
    const engine::Canvas* canvas = RootCanvas();
    // Starts inverted, so the first corner replaces both limits.
    engine::Vector2 lo{std::numeric_limits<float>::max()}, hi{-std::numeric_limits<float>::max()};
    for (const engine::Vector2& corner : corners) {
        const engine::Vector3 world = Transform().TransformPoint(engine::Vector3(corner - offset, 0.f));
        // With no root canvas the bounds stay in world space.
        const engine::Vector3 p = canvas ? canvas->Transform().InverseTransformPoint(world) : world;
        lo = glm::min(lo, engine::Vector2{p.x, p.y});
        hi = glm::max(hi, engine::Vector2{p.x, p.y});
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

} // namespace game::ui
