/*
 * Keeps the identity of the pointer holding a stick, and one matching registration with the input
 * hub. Take stores both ids and then registers; ClearActivePointer undoes both. PollOwnedTouch
 * changes nothing: it reports where the finger is, and the caller must let go when a poll comes
 * back ended.
 */
#include <engine/input/input_system.h>
#include <game/flow/input/input_listener.h>
#include <game/ui/touch/touch_pointer_ownership.h>

namespace game::ui {

std::int32_t GetTouchId(const engine::PointerEventData& data) noexcept {
    return data.pointerType == engine::PointerType::Touch ? data.touchId : 0;
}

void TouchPointerOwnership::Take(const engine::PointerEventData& data) {
    _activePointerId = data.pointerId;
    _activeTouchId = GetTouchId(data);
    RegisterExternalTouchPointer();
}

void TouchPointerOwnership::RegisterExternalTouchPointer() {
    // Taking again adds no second count. Without a hub the flag stays false, so clearing later
    // does not return a registration that was not made.
    if (_registeredExternalTouchPointer) return;
    flow::InputListener* hub = flow::InputListener::Instance();
    if (!hub) return;
    hub->RegisterExternalTouchPointer();
    _registeredExternalTouchPointer = true;
}

void TouchPointerOwnership::ClearActivePointer() {
    _activePointerId = NoActivePointer;
    _activeTouchId = 0;
    if (_registeredExternalTouchPointer) {
        if (flow::InputListener* hub = flow::InputListener::Instance()) hub->UnregisterExternalTouchPointer();
    }
    _registeredExternalTouchPointer = false;
}

std::optional<TouchPointerOwnership::Poll> TouchPointerOwnership::PollOwnedTouch() const {
    // With no touch id there is no finger to search for; going on would report a stick held by the
    // mouse as ended.
    if (_activeTouchId == 0) return std::nullopt;
    const engine::InputSystem* input = engine::InputSystem::TryCurrent();
    if (!input) return std::nullopt;
    const engine::InputDevice* screen = input->CurrentDevice(engine::DeviceClass::Touchscreen);
    if (!screen) return std::nullopt;
    for (const engine::Touch& touch : input->Touches()) {
        if (touch.touchId != _activeTouchId) continue;
        if (touch.InProgress()) return Poll{.ended = false, .position = touch.position};
        break;
    }
    // Reached both when the touch is found but over and when it is absent from the list, so a lost
    // release still ends the hold.
    return Poll{.ended = true, .position = {}};
}

} // namespace game::ui
