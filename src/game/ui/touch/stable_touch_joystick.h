// StableTouchJoystick: the fixed on-screen stick. The first press takes it,
// other fingers are ignored until that pointer lets go (stable_stick.h: the
// finger's polling, a mouse owner, disabling). The centre is worked out afresh
// from the stick's rest position in its parent, so it follows the layout when
// that moves or rescales. While held, the stick counts as one finger on the
// input hub's on-screen controls, so that finger is not taken for aiming at a
// screen point.
//
//   components:
//     StableTouchJoystick: { knob: AimStick/Knob, movementRange: 90, initialOpacity: 0.6 }
#pragma once

#include <engine/ui/controls/touch_joystick.h>
#include <game/ui/touch/stable_stick.h>

namespace game::ui {

class StableTouchJoystick final : public StableStick<engine::TouchJoystick> {
public:
    static void Describe(engine::Schema<StableTouchJoystick>& schema);

    void OnPointerDown(engine::PointerEventData& data) override;

    /// The centre as the layout puts it now: the rest position carried through the parent.
    engine::Vector3 GetCurrentNeutralWorldPosition() const;

protected:
    void Initialize() override;
    void ResetJoystick() override;
    void ProcessDragPosition(engine::Vector2 screenPoint) override;

private:
    void CacheNeutralTransform(bool force);

    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Vector2 _neutralAnchoredPosition{0.f};
    engine::Vector3 _neutralLocalPosition{0.f};
    bool _neutralTransformCached = false;
};

} // namespace game::ui
