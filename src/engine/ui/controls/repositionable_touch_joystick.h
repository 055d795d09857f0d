// RepositionableTouchJoystick: a touch stick that jumps under the finger. A
// press (within the stick's own rectangle when constrainToInitialRect is set)
// moves the background there and makes it the neutral point; drags move the
// knob within the range around it; a release puts the knob back and, with
// resetPositionOnRelease, the background to where it started. The background
// and knob groups take the eased opacity.
#pragma once

#include <engine/ui/controls/touch_joystick.h>

namespace engine {

class RepositionableTouchJoystick : public TouchJoystick {
public:
    static void Describe(Schema<RepositionableTouchJoystick>& schema);

    CanvasGroup* BackgroundGroup() const { return _background.TryGet(); }
    CanvasGroup* KnobGroup() const { return _knobGroup.TryGet(); }
    bool ConstrainToInitialRect() const noexcept { return _constrainToInitialRect; }
    void SetConstrainToInitialRect(bool constrain) noexcept { _constrainToInitialRect = constrain; }
    bool ResetPositionOnRelease() const noexcept { return _resetPositionOnRelease; }
    void SetResetPositionOnRelease(bool reset) noexcept { _resetPositionOnRelease = reset; }

    void OnPointerDown(PointerEventData& data) override;

protected:
    void Initialize() override;
    void ResetJoystick() override;
    /// The background's position (the stick's own without one).
    Vector3 RestPosition() const override;
    void ApplyOpacity(float opacity) override;
    /// Whether a press at this screen point may move the stick.
    bool AcceptsPress(Vector2 screenPoint) const;

    template <class T>
    static void DescribeRepositionable(Schema<T>& schema) {
        DescribeJoystick(schema);
        schema.Field("background", &RepositionableTouchJoystick::_background);
        schema.Field("knobGroup", &RepositionableTouchJoystick::_knobGroup);
        schema.Field("constrainToInitialRect", &RepositionableTouchJoystick::_constrainToInitialRect);
        schema.Field("resetPositionOnRelease", &RepositionableTouchJoystick::_resetPositionOnRelease);
    }

private:
    Ref<CanvasGroup> _background;
    Ref<CanvasGroup> _knobGroup;
    bool _constrainToInitialRect = true;
    bool _resetPositionOnRelease = true;
    Vector3 _initialBackgroundLocal{0.f}; ///< In its parent's space, which layout may move.
};

} // namespace engine
