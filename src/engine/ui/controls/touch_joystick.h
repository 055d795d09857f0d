// TouchJoystick: an on-screen stick. A press on it, and the drags that
// follow, put its knob where the pointer is, no further than the movement
// range from the neutral point (the stick's centre); the raw value is the
// knob's offset over the range, each axis in -1..1, 0 on a disabled axis. A
// release puts the knob back. While either axis is enabled OnValueChanged is
// raised every frame with the raw value.
//
// Visuals: the opacity of the stick's CanvasGroup eases (in real time) to the
// pressed opacity while held and back to the initial one; an optional
// direction indicator turns to point along the value.
//
// Game code derives from it to own pointers, poll touches or move the stick:
// the press, drag, release, reset and per-frame steps are virtual, and the
// conversions (screen to world, world to the stick's space) are at hand.
//
//   components:
//     TouchJoystick: { knob: Knob, movementRange: 60, pressedOpacity: 1, initialOpacity: 0.5 }
#pragma once

#include <engine/content/schema.h>
#include <engine/core/event.h>
#include <engine/render/camera.h>
#include <engine/ui/canvas_group.h>
#include <engine/ui/events/event_handlers.h>
#include <engine/ui/rect_transform.h>

namespace engine {

class TouchJoystick : public Component,
                      public IPointerDownHandler,
                      public IInitializePotentialDragHandler,
                      public IDragHandler,
                      public IEndDragHandler,
                      public IPointerUpHandler {
public:
    static void Describe(Schema<TouchJoystick>& schema);

    /// Each axis in -1..1.
    Vector2 RawValue() const noexcept { return _rawValue; }
    bool HorizontalAxisEnabled() const noexcept { return _horizontalAxis; }
    bool VerticalAxisEnabled() const noexcept { return _verticalAxis; }
    void SetAxesEnabled(bool horizontal, bool vertical) noexcept {
        _horizontalAxis = horizontal;
        _verticalAxis = vertical;
    }

    /// The knob's largest distance from the neutral point, in the stick's own units: the
    /// authored movement range, else half the smaller side of the stick's rectangle.
    float MaximumRange() const;
    /// sign(offset) × clamp01(|offset| / range); 0 when the range is 0.
    float EvaluateInputValue(float offset) const;

    /// The neutral point in the world.
    Vector3 NeutralPosition() const noexcept { return _neutralPosition; }
    void SetNeutralPosition(Vector3 world) noexcept { _neutralPosition = world; }
    RectTransform* Knob() const { return _knob.TryGet(); }
    void SetKnob(RectTransform* knob) { _knob = knob; }
    /// The camera of a world canvas's stick (the canvas's own when none is set).
    Camera* TargetCamera() const { return _targetCamera.TryGet(); }
    void SetTargetCamera(Camera* camera) { _targetCamera = camera; }

    /// A screen point on the stick's plane, in the world.
    Vector3 ScreenToWorld(Vector2 screenPoint) const;
    Vector3 WorldToLocalVector(Vector3 world) const;
    Vector3 LocalToWorldVector(Vector3 local) const;

    float InitialOpacity() const noexcept { return _initialOpacity; }
    float PressedOpacity() const noexcept { return _pressedOpacity; }
    float TargetOpacity() const noexcept { return _targetOpacity; }
    void SetTargetOpacity(float opacity) noexcept { _targetOpacity = opacity; }

    Event<Vector2> OnValueChanged;
    Event<> OnPressed;
    Event<> OnDragged;
    Event<> OnReleased;

    void OnPointerDown(PointerEventData& data) override;
    /// Drags follow the finger from the first pixel.
    void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    /// Takes the initial opacity; runs before the first frame.
    virtual void Initialize();
    /// Where the neutral point is while the stick rests: its own position (read afresh at each
    /// press and reset, so that the stick follows its layout).
    virtual Vector3 RestPosition() const { return Transform().Position(); }
    /// Neutral point at rest, knob home, value 0, initial opacity.
    virtual void ResetJoystick();
    /// Moves the knob towards a screen point and sets the value.
    virtual void ProcessDragPosition(Vector2 screenPoint);
    /// The press's visuals and notice: pressed opacity, OnPressed.
    void Press();
    /// Raises the value, turns the indicator, eases the opacity.
    virtual void Step();
    void SetRawValue(Vector2 value) noexcept { _rawValue = value; }
    /// The groups whose opacity eases; the stick's own by default.
    virtual void ApplyOpacity(float opacity);

    void OnStart() override { Initialize(); }
    void OnUpdate() override { Step(); }

    template <class T>
    static void DescribeJoystick(Schema<T>& schema) {
        schema.Field("knob", &TouchJoystick::_knob);
        schema.Field("directionIndicator", &TouchJoystick::_directionIndicator);
        schema.Field("targetCamera", &TouchJoystick::_targetCamera);
        schema.Field("movementRange", &TouchJoystick::_movementRange).AtLeast(0.f);
        schema.Field("horizontalAxis", &TouchJoystick::_horizontalAxis);
        schema.Field("verticalAxis", &TouchJoystick::_verticalAxis);
        schema.Field("initialOpacity", &TouchJoystick::_initialOpacity).AtLeast(0.f).AtMost(1.f);
        schema.Field("pressedOpacity", &TouchJoystick::_pressedOpacity).AtLeast(0.f).AtMost(1.f);
        schema.Field("opacitySpeed", &TouchJoystick::_opacitySpeed).AtLeast(0.f);
    }

    float Opacity() const noexcept { return _opacity; }

private:
    Ref<RectTransform> _knob;
    Ref<RectTransform> _directionIndicator;
    Ref<Camera> _targetCamera;
    float _movementRange = 0.f;
    bool _horizontalAxis = true;
    bool _verticalAxis = true;
    float _initialOpacity = 1.f;
    float _pressedOpacity = 1.f;
    float _opacitySpeed = 10.f; ///< The opacity covers this share of what is left each second, roughly.
    float _targetOpacity = 1.f;
    float _opacity = 1.f;
    Vector2 _rawValue{0.f};
    Vector3 _neutralPosition{0.f};
};

} // namespace engine
