/*
 * Turns a pointer's screen position into a knob offset and a two-axis value. A press refreshes the
 * neutral point, and then press and drag share ProcessDragPosition; a release goes through
 * ResetJoystick. They leave the raw value and a target opacity for Step, which runs each frame to
 * report the value, turn the indicator and ease the opacity.
 */
#include <algorithm>
#include <cmath>

#include <engine/core/time.h>
#include <engine/ui/canvas.h>
#include <engine/ui/controls/touch_joystick.h>
#include <engine/ui/rect_utility.h>

namespace engine {

void TouchJoystick::Describe(Schema<TouchJoystick>& schema) {
    DescribeJoystick(schema);
}

float TouchJoystick::MaximumRange() const {
    if (_movementRange > 0.f) return _movementRange;
    const auto* rect = GetComponent<RectTransform>();
    if (!rect) return 0.f;
    const Vector2 size = rect->Size();
    return std::max(0.f, std::min(size.x, size.y) * 0.5f);
}

float TouchJoystick::EvaluateInputValue(float offset) const {
    const float range = MaximumRange();
    // A range of 0 would divide by zero. With range 60, an offset of -30 gives -0.5.
    if (range <= 0.f || std::isnan(offset)) return 0.f;
    const float magnitude = std::clamp(std::abs(offset) / range, 0.f, 1.f);
    return offset < 0.f ? -magnitude : magnitude;
}

Vector3 TouchJoystick::ScreenToWorld(Vector2 screenPoint) const {
    const Canvas* canvas = Canvas::RootOf(Object());
    const Camera* camera = _targetCamera.TryGet();
    if (!camera && canvas) camera = canvas->EventCamera();
    // An overlay canvas is drawn without a camera, so even a target camera that was set is dropped
    // here.
    if (canvas && canvas->RenderMode() == CanvasRenderMode::ScreenSpaceOverlay) camera = nullptr;
    Vector3 world{screenPoint.x, screenPoint.y, Transform().Position().z};
    if (const auto* rect = GetComponent<RectTransform>())
        RectUtility::ScreenPointToWorldPointInRectangle(*rect, screenPoint, camera, world);
    return world;
}

Vector3 TouchJoystick::WorldToLocalVector(Vector3 world) const {
    return Transform().InverseTransformVector(world);
}
Vector3 TouchJoystick::LocalToWorldVector(Vector3 local) const {
    return Transform().TransformVector(local);
}

void TouchJoystick::Initialize() {
    _neutralPosition = RestPosition();
    // Both are set, so the stick starts at this opacity instead of easing to it.
    _targetOpacity = _opacity = _initialOpacity;
    ApplyOpacity(_opacity);
}

void TouchJoystick::ResetJoystick() {
    _neutralPosition = RestPosition();
    if (RectTransform* knob = _knob.TryGet()) knob->Transform().SetPosition(_neutralPosition);
    _rawValue = Vector2{0.f};
    _targetOpacity = _initialOpacity;
}

void TouchJoystick::Press() {
    _targetOpacity = _pressedOpacity;
    OnPressed.Raise();
}

void TouchJoystick::ProcessDragPosition(Vector2 screenPoint) {
    // Raised before the new value is worked out, so handlers still read the previous one; a press
    // raises it too.
    OnDragged.Raise();
    const Vector3 target = ScreenToWorld(screenPoint);
    // The range is in the stick's own units, so the offset is converted before the two are
    // compared.
    Vector3 offset = WorldToLocalVector(target - _neutralPosition);
    offset.z = 0.f;
    const float range = MaximumRange();
    const float length = glm::length(Vector2{offset.x, offset.y});
    // The range holds for both axes together, so a diagonal stays within it.
    if (length > range && length > 0.f) offset *= range / length;
    // Axes are cut after the length limit: with range 60, (90, 120) shrinks to (36, 48), so with
    // the horizontal axis off the value is (0, 0.8), not (0, 1).
    if (!_horizontalAxis) offset.x = 0.f;
    if (!_verticalAxis) offset.y = 0.f;
    _rawValue = {EvaluateInputValue(offset.x), EvaluateInputValue(offset.y)};
    if (RectTransform* knob = _knob.TryGet()) {
        const Vector3 world = LocalToWorldVector(offset);
        knob->Transform().SetPosition(
            {_neutralPosition.x + world.x, _neutralPosition.y + world.y, _neutralPosition.z});
    }
}

void TouchJoystick::OnPointerDown(PointerEventData& data) {
    _neutralPosition = RestPosition();
    Press();
    ProcessDragPosition(data.position);
}

void TouchJoystick::OnDrag(PointerEventData& data) {
    ProcessDragPosition(data.position);
}

void TouchJoystick::OnEndDrag(PointerEventData&) {}

void TouchJoystick::OnPointerUp(PointerEventData&) {
    // Reset comes first, so release handlers already read a zero value.
    ResetJoystick();
    OnReleased.Raise();
}

void TouchJoystick::ApplyOpacity(float opacity) {
    if (auto* group = GetComponent<CanvasGroup>()) group->SetAlpha(opacity);
}

void TouchJoystick::Step() {
    if (_horizontalAxis || _verticalAxis) OnValueChanged.Raise(_rawValue);
    if (RectTransform* indicator = _directionIndicator.TryGet()) {
        const bool moving = _rawValue != Vector2{0.f};
        indicator->Object().SetActive(moving);
        if (moving) {
            // Radians to degrees: a value of (0, 1) gives 90, so an unrotated indicator stands for
            // +x.
            const float degrees = std::atan2(_rawValue.y, _rawValue.x) * 57.29578f;
            indicator->Transform().SetLocalEulerAngles({0.f, 0.f, degrees});
        }
    }
    if (_opacity != _targetOpacity) {
        // At 0.016 s and speed 10, t is 0.16, so 0.5 moves to 0.58 on its way to 1. The cap keeps
        // a long frame from overshooting.
        const float t = std::min(1.f, Time::RealDeltaTime() * _opacitySpeed);
        _opacity += (_targetOpacity - _opacity) * t;
        // Each step covers only part of the gap, so the last sliver is closed at once to end the
        // easing.
        if (std::abs(_targetOpacity - _opacity) < 0.001f) _opacity = _targetOpacity;
        ApplyOpacity(_opacity);
    }
}

} // namespace engine
