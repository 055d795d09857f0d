// LineGraphic: an interface graphic that draws a polyline of straight segments
// of one thickness: one quad per segment, no joins or caps, so neighbouring
// quads overlap at their shared point. In one-colour mode the whole line takes
// the graphic's colour; in two-colour mode an unfilled colour runs under the
// whole line and a filled colour over its first part, up to `FillAmount` of the
// line's length (the filled quads come after the unfilled ones, so they draw
// over them). Points are in the graphic's own space; with `center` set they
// are measured from the lower-left corner of a rectangle whose pivot is its
// centre.
//
// The graphic writes its mesh from its own mesh-modifier hook, and culls by the
// bounds of its points (grown by the thickness) rather than by its rectangle;
// hits stay those of its rectangle. Derived connections write the fields
// below directly and then call SetVerticesDirty.
//
//   components:
//     RectTransform: { sizeDelta: [0, 0] }
//     LineGraphic: { thickness: 12, center: true, color: "#ffffff" }
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <engine/content/schema.h>
#include <engine/core/math_types.h>
#include <engine/ui/graphics/graphic.h>

namespace game::ui {

class LineGraphic : public engine::Graphic, public engine::IMeshModifier {
public:
    /// Vertices per segment quad.
    static constexpr std::size_t QUAD_VERTICES = 4;

    static void Describe(engine::Schema<LineGraphic>& schema);

    /// The points the line runs through, in the graphic's own space.
    std::span<const engine::Vector2> Points() const noexcept { return points; }
    float Thickness() const noexcept { return thickness; }
    bool UsesFillColors() const noexcept { return _useFillColors; }
    float FillAmount() const noexcept { return _fillAmount; }
    engine::Color UnfilledColor() const noexcept { return _unfilledColor; }
    engine::Color FilledColor() const noexcept { return _filledColor; }
    /// Stores the value clamped to 0..1 and rebuilds, unless it is approximately the current one.
    void SetFillAmount(float fillAmount);
    /// Two-colour mode with these colours and fill (clamped to 0..1); always rebuilds.
    void SetFillColors(engine::Color unfilledColor, engine::Color filledColor, float fillAmount);
    /// Back to one-colour mode; nothing when it is already.
    void DisableFillColors();
    /// `baseColor` with its alpha multiplied by the graphic's own alpha.
    engine::Color ApplyAlpha(engine::Color baseColor) const noexcept;

    /// Clears the mesh and writes the line (the graphic's own hook).
    void ModifyMesh(engine::MeshBuilder& mesh) override;
    /// Culled unless `validRect` and the line's rectangle overlaps `clipRect` strictly
    /// (rectangles that only touch do not overlap).
    void Cull(engine::Rect clipRect, bool validRect) override;
    /// The bounds of the points, grown by the full thickness on each side, in the root canvas's
    /// space; (0, 0, 0, 0) for no points. Cached per points array until another is assigned.
    engine::Rect GetRootCanvasLineRect();
    /// Appends one quad round point1 -> point2 in the colour (8 bits a channel, halves to even):
    /// corners A, B at point1 and C, D at point2, triangles A-B-D and A-D-C.
    void CreateLineSegment(engine::Vector2 point1, engine::Vector2 point2, engine::MeshBuilder& mesh,
                           engine::Color segmentColor) const;

protected:
    /// The line's authored fields and the graphic's, for derived lines' Describe.
    template <class T>
    static void DescribeLineGraphic(engine::Schema<T>& schema) {
        DescribeGraphic(schema);
        schema.Field("points", &LineGraphic::points);
        schema.Field("thickness", &LineGraphic::thickness);
        schema.Field("center", &LineGraphic::center);
        schema.Field("_useFillColors", &LineGraphic::_useFillColors);
        schema.Field("_unfilledColor", &LineGraphic::_unfilledColor);
        schema.Field("_filledColor", &LineGraphic::_filledColor);
        schema.Field("_fillAmount", &LineGraphic::_fillAmount).AtLeast(0.f).AtMost(1.f);
    }

    void OnPopulateMesh(engine::MeshBuilder& mesh) override;

    /// The line runs through every point in order; fewer than 2 points draw nothing.
    std::vector<engine::Vector2> points;
    float thickness = 10.f;
    bool center = true;
    bool _useFillColors = false;
    engine::Color _unfilledColor = engine::Color::White();
    engine::Color _filledColor = engine::Color::White();
    float _fillAmount = 1.f;

    /// Marks a new points array: the culling bounds are cached per array, so derived classes call
    /// it after assigning `points`; editing points in place keeps the old bounds.
    void PointsChanged() noexcept { ++_pointsRevision; }

private:
    /// Half the rectangle's size with `center` set, else zero.
    engine::Vector2 PointsOffset() const;

    std::uint64_t _pointsRevision = 1;
    std::uint64_t _cullBoundsRevision = 0;
    engine::Rect _cullBoundsLocal{};
};

} // namespace game::ui
