/*
 * Turns drags, wheel steps and leftover velocity into changes of the content's anchored position.
 * The drag and wheel handlers place the content through SetContentPosition; OnLateUpdate then
 * glides it or pulls it back, estimates the drag's velocity and raises OnValueChanged.
 * CalculateOffset and NormalizedOn work from the rectangles last stored by UpdateBounds, so those
 * must be fresh before either is called.
 */
#include <algorithm>
#include <cmath>

#include <engine/core/time.h>
#include <engine/ui/canvas.h>
#include <engine/ui/controls/scroll_rect.h>
#include <engine/ui/rect_utility.h>

namespace engine {
namespace {

/// Follows a target like a critically damped spring taking about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    // This polynomial stands in for exp(-x). With smoothTime 0.1 and dt 0.05, omega is 20, x is 1
    // and decay is 1 / 2.715, about 0.368; starting at rest 10 above the target, the output is (10
    // + 10) * 0.368, about 7.4 above it.
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // A step that passes the target ends on it with no velocity, so the spring does not swing
    // through to the other side.
    if ((target - current > 0.f) == (output > target)) {
        output = target;
        velocity = dt > 0.f ? (output - target) / dt : 0.f;
    }
    return output;
}

/// How far a drag past the edge moves the content: less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.f) return 0.f;
    // The result keeps the sign of the stretch and stays below viewSize however far the drag goes.
    // In a 200-unit view, a stretch of 100 gives (1 - 1 / 1.275) * 200, about 43.
    return (1.f - 1.f / (std::abs(overStretching) * 0.55f / viewSize + 1.f)) * viewSize *
           (overStretching < 0.f ? -1.f : 1.f);
}

} // namespace

void ScrollRect::Describe(Schema<ScrollRect>& schema) {
    schema.Field("content", &ScrollRect::_content);
    schema.Field("viewport", &ScrollRect::_viewport);
    schema.Field("horizontal", &ScrollRect::_horizontal);
    schema.Field("vertical", &ScrollRect::_vertical);
    schema.Field("movementType", &ScrollRect::_movementType);
    schema.Field("elasticity", &ScrollRect::_elasticity).AtLeast(0.f);
    schema.Field("inertia", &ScrollRect::_inertia);
    schema.Field("decelerationRate", &ScrollRect::_decelerationRate).AtLeast(0.f).AtMost(1.f);
    schema.Field("scrollSensitivity", &ScrollRect::_scrollSensitivity);
}

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = _viewport.TryGet()) return viewport;
    return GetComponent<RectTransform>();
}

bool ScrollRect::LocalCursor(const PointerEventData& data, Vector2& local) const {
    const RectTransform* viewport = Viewport();
    const Canvas* canvas = Canvas::RootOf(Object());
    return viewport && RectUtility::ScreenPointToLocalPointInRectangle(
                           *viewport, data.position, canvas ? canvas->EventCamera() : nullptr, local);
}

void ScrollRect::UpdateBounds() {
    const RectTransform* viewport = Viewport();
    const RectTransform* content = _content.TryGet();
    if (!viewport) return;
    _viewBounds = viewport->GetRect();
    if (!content) {
        _contentBounds = _viewBounds;
        return;
    }
    Vector2 lo{INFINITY}, hi{-INFINITY};
    for (const Vector3& corner : content->WorldCorners()) {
        const Vector3 p = viewport->Transform().InverseTransformPoint(corner);
        lo = glm::min(lo, Vector2{p.x, p.y});
        hi = glm::max(hi, Vector2{p.x, p.y});
    }
    Rect bounds{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    // Content smaller than the view behaves as if it filled the view, placed by its pivot.
    const Vector2 pivot = content->Pivot();
    // Content at 20..80 in a view of 0..100 with pivot 0.5 is widened to 0..100. After both steps
    // the content is at least as large as the view, which CalculateOffset relies on.
    if (bounds.width < _viewBounds.width) {
        bounds.x -= (_viewBounds.width - bounds.width) * pivot.x;
        bounds.width = _viewBounds.width;
    }
    if (bounds.height < _viewBounds.height) {
        bounds.y -= (_viewBounds.height - bounds.height) * pivot.y;
        bounds.height = _viewBounds.height;
    }
    _contentBounds = bounds;
}

// Returns the move that closes the gap left at a view edge if the content shifts by delta. With a
// view of 0..100 and content of 0..300, a delta of 20 opens a gap on the left and gives -20. As
// UpdateBounds makes the content at least view-sized, an axis has a gap on one side at most. The
// 0.001 margin ignores rounding noise.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{0.f};
    if (_movementType == ScrollMovement::Unrestricted) return offset;
    if (_horizontal) {
        const float minOffset = _viewBounds.XMin() - (_contentBounds.XMin() + delta.x);
        const float maxOffset = _viewBounds.XMax() - (_contentBounds.XMax() + delta.x);
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (_vertical) {
        const float maxOffset = _viewBounds.YMax() - (_contentBounds.YMax() + delta.y);
        const float minOffset = _viewBounds.YMin() - (_contentBounds.YMin() + delta.y);
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

// A disabled axis keeps its present coordinate, so callers may compute both. The bounds are
// measured again after a move, ready for the next CalculateOffset.
void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* content = _content.TryGet();
    if (!content) return;
    const Vector2 current = content->AnchoredPosition();
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    if (position == current) return;
    content->SetAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    if (data.button == PointerButton::Left) _velocity = Vector2{0.f};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsActiveAndEnabled() || !_content.IsAlive()) return;
    UpdateBounds();
    if (!LocalCursor(data, _pointerStart)) return;
    _contentStart = _content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!_dragging || data.button != PointerButton::Left || !_content.IsAlive()) return;
    Vector2 local;
    if (!LocalCursor(data, local)) return;
    UpdateBounds();
    // Measuring from the start of the drag, not from the last event, keeps rounding errors from
    // building up.
    Vector2 position = _contentStart + (local - _pointerStart);
    // The bounds describe the content where it is now, so the shift passed on is relative to its
    // current position.
    const Vector2 offset = CalculateOffset(position - _content->AnchoredPosition());
    position += offset;
    if (_movementType == ScrollMovement::Elastic) {
        if (offset.x != 0.f) position.x -= RubberDelta(offset.x, _viewBounds.width);
        if (offset.y != 0.f) position.y -= RubberDelta(offset.y, _viewBounds.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button == PointerButton::Left) _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !_content.IsAlive()) return;
    UpdateBounds();
    Vector2 delta = data.scrollDelta;
    // Wheel up shows what lies above: the content moves down.
    delta.y = -delta.y;
    if (_vertical && !_horizontal) {
        // The stronger component drives the one open axis: a wheel delta of (3, 1) on a vertical
        // view first becomes (3, -1), then y = 3.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.f;
    }
    if (_horizontal && !_vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.f;
    }
    Vector2 position = _content->AnchoredPosition() + delta * _scrollSensitivity;
    if (_movementType == ScrollMovement::Clamped)
        position += CalculateOffset(position - _content->AnchoredPosition());
    SetContentPosition(position);
    _scrolling = true;
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _scrolling = false;
    _velocity = Vector2{0.f};
}

void ScrollRect::OnLateUpdate() {
    RectTransform* content = _content.TryGet();
    if (!content) return;
    UpdateBounds();
    const float dt = Time::RealDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2{0.f});
    if (dt > 0.f && !_dragging && (offset != Vector2{0.f} || _velocity != Vector2{0.f})) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (_movementType == ScrollMovement::Elastic && offset[axis] != 0.f) {
                float speed = _velocity[axis];
                const float smoothTime = _scrolling ? _elasticity * 3.f : _elasticity;
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, smoothTime, dt);
                if (std::abs(speed) < 1.f) speed = 0.f;
                _velocity[axis] = speed;
            } else if (_inertia) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at
                // 0.135, a velocity of 1000 falls to 135 after one second, however many steps that
                // takes.
                _velocity[axis] *= std::pow(_decelerationRate, dt);
                if (std::abs(_velocity[axis]) < 1.f) _velocity[axis] = 0.f;
                position[axis] += _velocity[axis] * dt;
            } else {
                _velocity[axis] = 0.f;
            }
        }
        if (_movementType == ScrollMovement::Clamped)
            position += CalculateOffset(position - content->AnchoredPosition());
        SetContentPosition(position);
    }
    // Blends toward the measured speed with weight 10 * dt, at most 1: a dt of 0.02 goes a fifth
    // of the way, so one jerky frame does not decide the glide. This must run before _lastPosition
    // is updated below.
    if (_dragging && _inertia && dt > 0.f) {
        const Vector2 moved = (content->AnchoredPosition() - _lastPosition) / dt;
        _velocity += (moved - _velocity) * std::min(dt * 10.f, 1.f);
    }
    const Vector2 position = content->AnchoredPosition();
    if (_viewBounds != _lastViewBounds || _contentBounds != _lastContentBounds || position != _lastPosition) {
        // The position was read before the raise, so if a handler moves the content, the next
        // frame sees a difference and raises again.
        OnValueChanged.Raise(NormalizedPosition());
        _lastViewBounds = _viewBounds;
        _lastContentBounds = _contentBounds;
        _lastPosition = position;
    }
    _scrolling = false;
}

float ScrollRect::NormalizedOn(int axis) const {
    const float view = axis == 0 ? _viewBounds.width : _viewBounds.height;
    const float size = axis == 0 ? _contentBounds.width : _contentBounds.height;
    const float viewMin = axis == 0 ? _viewBounds.x : _viewBounds.y;
    const float contentMin = axis == 0 ? _contentBounds.x : _contentBounds.y;
    // Content no larger than the view has no range to divide by, so the answer is just 0 or 1.
    // Otherwise a 100-wide view at 0 over 300-wide content at -50 gives 50 / 200, or 0.25.
    if (size <= view) return viewMin > contentMin ? 1.f : 0.f;
    return (viewMin - contentMin) / (size - view);
}

Vector2 ScrollRect::NormalizedPosition() {
    UpdateBounds();
    return {NormalizedOn(0), NormalizedOn(1)};
}

// Inverts NormalizedOn: 0.25 for a view of 100 and content of 300 puts the content's low edge 50
// below the view's. The value is not clamped, and the position is written directly, so a disabled
// axis moves too. The axis loses its velocity, or a glide would carry the content on from the
// requested place.
void ScrollRect::SetNormalizedOn(int axis, float value) {
    RectTransform* content = _content.TryGet();
    if (!content) return;
    UpdateBounds();
    const float view = axis == 0 ? _viewBounds.width : _viewBounds.height;
    const float size = axis == 0 ? _contentBounds.width : _contentBounds.height;
    const float viewMin = axis == 0 ? _viewBounds.x : _viewBounds.y;
    const float contentMin = axis == 0 ? _contentBounds.x : _contentBounds.y;
    const float wantedMin = viewMin - value * (size - view);
    Vector2 position = content->AnchoredPosition();
    position[axis] += wantedMin - contentMin;
    if (std::abs(position[axis] - content->AnchoredPosition()[axis]) > 0.01f) {
        content->SetAnchoredPosition(position);
        _velocity[axis] = 0.f;
        UpdateBounds();
    }
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedOn(0, position.x);
    SetNormalizedOn(1, position.y);
}

} // namespace engine
