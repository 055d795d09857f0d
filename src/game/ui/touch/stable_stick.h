// StableStick: what both on-screen sticks add to the engine's stick. One
// pointer owns the stick at a time (TouchPointerOwnership): drags, the end of a
// drag and the release reach the stick only from that pointer. Each frame the
// owning finger is looked up by its touch id before the stick raises its value,
// so the knob stays on the finger when no drag arrives and the stick lets go
// when the release is lost. Disabling lets go of the pointer without a release
// notice and puts the stick at rest, so a stick switched off under a finger
// does not keep steering when it comes back.
//
// A stick derives from StableStick<its engine stick> and says how a press
// takes it (each takes ownership in its own order), where drags move the knob
// and how it rests.
#pragma once

#include <optional>

#include <engine/ui/events/event_data.h>
#include <game/ui/touch/touch_pointer_ownership.h>

namespace game::ui {

template <class Joystick>
class StableStick : public Joystick {
public:
    void OnDrag(engine::PointerEventData& data) override {
        if (OwnsPointer(&data)) this->ProcessDragPosition(data.position);
    }
    void OnEndDrag(engine::PointerEventData& data) override {
        if (OwnsPointer(&data)) Joystick::OnEndDrag(data);
    }
    void OnPointerUp(engine::PointerEventData& data) override {
        if (OwnsPointer(&data)) Release();
    }

    bool OwnsPointer(const engine::PointerEventData* data) const noexcept { return _owner.Owns(data); }
    const TouchPointerOwnership& Ownership() const noexcept { return _owner; }

protected:
    /// Polls the owning finger first, so the value raised this frame already follows it.
    void Step() override {
        UpdateOwnedTouchPosition();
        Joystick::Step();
    }
    void OnDisable() override {
        _owner.ClearActivePointer();
        this->ResetJoystick();
    }

    /// Lets go as the owner's release does: at rest, OnReleased, no owner.
    void Release() {
        this->ResetJoystick();
        this->OnReleased.Raise();
        _owner.ClearActivePointer();
    }

    TouchPointerOwnership _owner;

private:
    /// Follows the owning touch, or lets go when it has ended or is gone.
    void UpdateOwnedTouchPosition() {
        const std::optional<TouchPointerOwnership::Poll> poll = _owner.PollOwnedTouch();
        if (!poll) return;
        if (poll->ended) {
            Release();
        } else {
            this->ProcessDragPosition(poll->position);
        }
    }
};

} // namespace game::ui
