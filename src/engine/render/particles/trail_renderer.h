// TrailRenderer: a ribbon left behind a moving object. While emitting, the
// object's world position is recorded whenever it has moved `minVertexDistance`
// from the last point, and the ribbon runs from the object through those
// points; a point lives `time` seconds of scaled game time. Along the ribbon
// (0 at the object, 1 where a point is `time` old) the width is `width` times
// `widthCurve` and the colour is `colorGradient` (empty curve: 1; empty
// gradient: white); the texture's u follows the same 0 to 1 and v runs across.
// Points are followed after the late-update callbacks; at time scale 0 the
// trail holds still. Disabling keeps the points; Clear removes them. Sprite
// masks cut it as they cut sprites (sprite_mask.h).
//
//   components:
//     TrailRenderer: { time: 0.3, width: 0.15, widthCurve: [{ time: 0, value: 1 }, { time: 1, value: 0 }],
//                      colorGradient: [{ time: 0, color: "#fff2a8" }, { time: 1, color: "#fff2a800" }] }
#pragma once

#include <vector>

#include <engine/render/drawn_offset.h>
#include <engine/render/particles/field_kind_gradient.h>
#include <engine/render/renderer.h>
#include <engine/tween/curve.h>

namespace engine {

class ParticleSimulation;

class TrailRenderer final : public Renderer {
public:
    static void Describe(Schema<TrailRenderer>& schema);

    float Time() const noexcept { return _time; }
    void SetTime(float seconds) noexcept { _time = seconds; }
    bool Emitting() const noexcept { return _emitting; }
    /// Off: no more points are recorded and the ribbon leaves the object.
    void SetEmitting(bool emitting) noexcept { _emitting = emitting; }
    float Width() const noexcept { return _width; }
    void SetWidth(float width) noexcept { _width = width; }
    MaskInteraction GetMaskInteraction() const noexcept { return _maskInteraction; }
    void SetMaskInteraction(MaskInteraction interaction) noexcept { _maskInteraction = interaction; }
    void Clear() noexcept;
    /// The recorded points (the object's own position not counted).
    std::size_t PointCount() const noexcept { return _points.size() - _first; }

    Bounds WorldBounds() const override { return _bounds; }
    void Submit(DrawList& list) const override;

private:
    friend class ParticleSimulation;

    struct Point {
        Vector2 position{0.f};
        float born = 0.f; ///< Scaled game time.
    };

    void OnEnable() override;
    void OnDisable() override;
    /// Drops the points that are too old and records the object's position.
    void Follow();
    void UpdateBounds(Vector2 head);

    float _time = 0.5f;
    float _minVertexDistance = 0.1f;
    float _width = 0.2f;
    Curve _widthCurve;
    Gradient _colorGradient;
    bool _emitting = true;
    MaskInteraction _maskInteraction = MaskInteraction::None;

    detail::DrawnOffset _drawn; ///< Points follow where a carrying body is drawn.
    std::vector<Point> _points; ///< Oldest first, from `_first` on.
    std::size_t _first = 0;
    Bounds _bounds;
    bool _listed = false;
};

} // namespace engine
