/*
 * Records where an object has been and turns those points into a textured ribbon. Follow drops
 * aged points, records the object's position when it has moved far enough, and refreshes the
 * bounds; Submit only reads that state and writes one quad per segment. Live points are those from
 * _first to the end of _points, so dropping the oldest is just a step of the index. Both methods
 * work out the head in the same way, with the drawn offset included.
 */
#include <algorithm>

#include <engine/core/time.h>
#include <engine/render/particles/particle_simulation.h>
#include <engine/render/particles/trail_renderer.h>
#include <engine/scene/scene_object.h>

namespace engine {
namespace {

/// Past this many points the oldest go early (each segment is a quad of the draw list).
constexpr std::size_t MAX_POINTS = 16384;

// Unit vector a quarter turn counter-clockwise from `direction`: (3, 4) gives (-0.8, 0.6). A zero
// length would divide by zero, so it gets a fixed upward vector instead.
Vector2 Perpendicular(Vector2 direction) {
    const float length = glm::length(direction);
    if (!(length > 0.f)) return {0.f, 1.f};
    return Vector2{-direction.y, direction.x} / length;
}

} // namespace

void TrailRenderer::Describe(Schema<TrailRenderer>& schema) {
    schema.Field("time", &TrailRenderer::_time).AtLeast(0.f);
    schema.Field("minVertexDistance", &TrailRenderer::_minVertexDistance).AtLeast(0.f);
    schema.Field("width", &TrailRenderer::_width).AtLeast(0.f);
    schema.Field("widthCurve", &TrailRenderer::_widthCurve);
    schema.Field("colorGradient", &TrailRenderer::_colorGradient);
    schema.Field("emitting", &TrailRenderer::_emitting);
    schema.Field("maskInteraction", &TrailRenderer::_maskInteraction);
    DescribeRenderer(schema);
}

void TrailRenderer::Clear() noexcept {
    _points.clear();
    _first = 0;
    const Vector3 position = Transform().Position();
    // The box shrinks to a point at the object, so the old ribbon's extent does not linger.
    _bounds = {{position.x, position.y, 0.f}, Vector3{0.f}};
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    if (ParticleSimulation* simulation = ParticleSimulation::TryCurrent()) simulation->Add(*this);
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    if (ParticleSimulation* simulation = ParticleSimulation::TryCurrent()) simulation->Remove(*this);
}

void TrailRenderer::Follow() {
    const float now = engine::Time::GameTime();
    // A point goes once its age reaches _time: with 0.3, an age of 0.3 is dropped and 0.29 stays.
    // Written with a negation, the test also empties the trail when _time is 0.
    while (_first < _points.size() && !(now - _points[_first].born < _time))
        ++_first;
    // Close the gap at the front now and then, in place.
    if (_first == _points.size()) {
        _points.clear();
        _first = 0;
    } else if (_first > 64 && _first * 2 > _points.size()) {
        // Waiting until more than half is dead means fewer points are moved than removed: with 65
        // dead of 129, 64 move.
        _points.erase(_points.begin(), _points.begin() + static_cast<std::ptrdiff_t>(_first));
        _first = 0;
    }
    const Vector3 position = Transform().Position();
    const Vector2 head = Vector2{position.x, position.y} + _drawn.Of(Object());
    // The count is tested first because back() needs a point. A minimum distance of 0 records a
    // point at every call, even at rest.
    if (_emitting && _time > 0.f &&
        (PointCount() == 0 || glm::distance(head, _points.back().position) >= _minVertexDistance)) {
        // Dropping one before adding one holds the count at MAX_POINTS.
        if (PointCount() >= MAX_POINTS) ++_first;
        _points.push_back({head, now});
    }
    UpdateBounds(head);
}

void TrailRenderer::UpdateBounds(Vector2 head) {
    // Starting from the head gives a valid box even with no points.
    Vector2 low = head, high = head;
    for (std::size_t i = _first; i < _points.size(); ++i) {
        low = glm::min(low, _points[i].position);
        high = glm::max(high, _points[i].position);
    }
    float widest = 0.f;
    for (const CurveKey& key : _widthCurve.Keys())
        widest = std::max(widest, std::abs(key.value));
    // A curve's tangents may overshoot its keys; half again covers any sensible one.
    const float reach = _width * (_widthCurve.IsEmpty() ? 1.f : widest * 1.5f) * 0.5f;
    // Centre and half extents, grown by half the ribbon's width: width 0.2 and a largest key of 1
    // give a reach of 0.15, an empty curve 0.1.
    _bounds = {{(low + high) * 0.5f, 0.f}, {(high - low) * 0.5f + Vector2{reach}, 0.f}};
}

void TrailRenderer::Submit(DrawList& list) const {
    // The ribbon runs from the object (while emitting) to the oldest point.
    const std::size_t stored = PointCount();
    const Vector3 position = Transform().Position();
    const Vector2 head = Vector2{position.x, position.y} + _drawn.Of(Object());
    // A head lying exactly on the newest point would add a segment of no length.
    const bool withHead = _emitting && stored > 0 && head != _points.back().position;
    const std::size_t count = stored + (withHead ? 1 : 0);
    // A segment needs two points, and `along` divides by _time.
    if (count < 2 || !(_time > 0.f)) return;
    const float now = engine::Time::GameTime();
    // Point k counts from the object backwards.
    auto at = [&](std::size_t k) -> Vector2 {
        if (withHead) {
            if (k == 0) return head;
            --k;
        }
        return _points[_points.size() - 1 - k].position;
    };
    // Age as a share of _time: 0.2 seconds of 0.5 gives 0.4. The clamp matters when SetTime has
    // shortened the trail since the last Follow.
    auto along = [&](std::size_t k) -> float {
        if (withHead) {
            if (k == 0) return 0.f;
            --k;
        }
        return std::clamp((now - _points[_points.size() - 1 - k].born) / _time, 0.f, 1.f);
    };
    auto edges = [&](std::size_t k, Vector2& left, Vector2& right, Color32& color, float& u) {
        // The direction at a point runs between its two neighbours, so both segments meeting there
        // share one edge and the ribbon has no gap at bends. The end points use themselves in
        // place of the missing neighbour.
        const Vector2 before = at(k == 0 ? 0 : k - 1);
        const Vector2 after = at(k + 1 == count ? k : k + 1);
        u = along(k);
        const float half = _width * (_widthCurve.IsEmpty() ? 1.f : _widthCurve.Evaluate(u)) * 0.5f;
        const Vector2 side = Perpendicular(after - before) * half;
        left = at(k) + side;
        right = at(k) - side;
        color = Color32::From(_colorGradient.Evaluate(u));
    };
    const DrawState state{DrawMaterial(), nullptr, _maskInteraction, {}};
    // Five points make four quads of four vertices each.
    std::span<Vertex> vertices = list.AddQuads(Key(), state, count - 1);
    Vector2 left0, right0;
    Color32 color0;
    float u0;
    edges(0, left0, right0, color0, u0);
    for (std::size_t k = 1; k < count; ++k) {
        Vector2 left1, right1;
        Color32 color1;
        float u1;
        edges(k, left1, right1, color1, u1);
        Vertex* quad = &vertices[(k - 1) * 4];
        quad[0] = {right0, {u0, 0.f}, color0};
        quad[1] = {right1, {u1, 0.f}, color1};
        quad[2] = {left1, {u1, 1.f}, color1};
        quad[3] = {left0, {u0, 1.f}, color0};
        // The far edge of this quad is the near edge of the next, so each point's edge is computed
        // once.
        left0 = left1;
        right0 = right1;
        color0 = color1;
        u0 = u1;
    }
}

} // namespace engine
