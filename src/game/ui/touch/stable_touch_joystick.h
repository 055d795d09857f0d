// StableTouchJoystick: the fixed on-screen stick. It belongs to one pointer at
// a time: the first press takes it, other fingers are ignored until that
// pointer lets go. A finger's touch is looked up by its id every frame, so the
// knob stays on the finger when no drag arrives and the stick lets go when the
// release is lost; a mouse owner is freed only by its release or by disabling.
// The centre is worked out afresh from the stick's rest position in its
// parent, so it follows the layout when that moves or rescales.
//
// While held, the stick counts as one finger on the input hub's on-screen
// controls, so that finger is not taken for aiming at a screen point.
// Disabling lets go of the pointer without a release notice, and puts the
// stick at rest (value zero), so a stick switched off under a finger does not
// keep steering the cook when it comes back.
//
//   components:
//     StableTouchJoystick: { knob: AimStick/Knob, movementRange: 90, initialOpacity: 0.6 }
#pragma once

#include <engine/ui/controls/touch_joystick.h>
#include <game/ui/touch/touch_pointer_ownership.h>

namespace game::ui {

class StableTouchJoystick final : public engine::TouchJoystick {
public:
    static void Describe(engine::Schema<StableTouchJoystick>& schema);

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    bool OwnsPointer(const engine::PointerEventData* data) const noexcept { return _owner.Owns(data); }
    const TouchPointerOwnership& Ownership() const noexcept { return _owner; }

    /// The centre as the layout puts it now: the rest position carried through the parent.
    engine::Vector3 GetCurrentNeutralWorldPosition() const;

protected:
    void Initialize() override;
    void ResetJoystick() override;
    void ProcessDragPosition(engine::Vector2 screenPoint) override;
    /// Polls the owning finger first, so the value raised this frame already follows it.
    void Step() override;
    void OnDisable() override;

private:
    void CacheNeutralTransform(bool force);
    /// Follows the owning touch, or lets go when it has ended or is gone.
    void UpdateOwnedTouchPosition();
    /// Lets go as the owner's release does: at rest, OnReleased, no owner.
    void Release();

    TouchPointerOwnership _owner;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Vector2 _neutralAnchoredPosition{0.f};
    engine::Vector3 _neutralLocalPosition{0.f};
    bool _neutralTransformCached = false;
};

} // namespace game::ui
