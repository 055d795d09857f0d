// Touches: each finger on a touch screen becomes a touch with an id of its own.
// The screen's Position and Press controls follow its primary touch: the first
// finger down while no other was, until it lifts.
#include <engine/input/input_system.h>

namespace engine {
namespace {
constexpr std::size_t PRESS = static_cast<std::size_t>(TouchscreenControl::Press);
} // namespace

// Changes the device first and notifies last: after the first ControlChanged only the copied id
// and the local flags are used. Null releases Press and leaves the position as it was. Position is
// reported ahead of Press, so a listener for the press finds the new position already stored.
void InputSystem::SetPrimaryTouch(InputDevice& device, const Touch* touch) {
    device._primaryTouch = touch ? touch->touchId : 0;
    const DeviceId id = device.Id();
    const bool pressChanged = SetButton(device, PRESS, touch != nullptr);
    const bool moved = touch && device._position != touch->position;
    if (moved) device._position = touch->position;
    if (moved) ControlChanged(id, InputControl::Of(TouchscreenControl::Position));
    if (pressChanged) ControlChanged(id, InputControl::Of(TouchscreenControl::Press));
}

void InputSystem::Apply(const FingerDown& event) {
    InputDevice* device = DeviceFor(event.device, DeviceClass::Touchscreen);
    if (!device) return;
    // Only touches in progress are compared, so a finger whose earlier touch has ended starts a
    // new one with the next id.
    for (const Touch& touch : device->_touches) {
        if (touch.InProgress() && touch.finger == event.finger) return; // already down
    }
    MarkUsed(*device);
    MarkPointed(*device);
    device->_touches.push_back(Touch{.touchId = _nextTouchId++,
                                     .phase = TouchPhase::Began,
                                     .position = event.position,
                                     .startPosition = event.position,
                                     .finger = event.finger});
    // A copy, because a pointer into the list would dangle if code run by the calls below made it
    // grow.
    const Touch touch = device->_touches.back();
    Pressed(*device, InputControl::Of(TouchscreenControl::Press));
    // Zero means no primary touch; a finger that lands while another holds the role does not take
    // it over.
    if (device->_primaryTouch == 0) SetPrimaryTouch(*device, &touch);
    StateChanged(event.device);
}

void InputSystem::Apply(const FingerMoved& event) {
    InputDevice* device = DeviceFor(event.device, DeviceClass::Touchscreen);
    if (!device) return;
    for (Touch& touch : device->_touches) {
        if (!touch.InProgress() || touch.finger != event.finger) continue;
        if (touch.position == event.position) return;
        MarkUsed(*device);
        MarkPointed(*device);
        // Steps add up: moves from x 10 to 12 and on to 15 add 2 and then 3 to the delta.
        touch.delta += event.position - touch.position;
        touch.position = event.position;
        // Began outlasts a move, so an early move does not hide that the touch is new.
        if (touch.phase != TouchPhase::Began) touch.phase = TouchPhase::Moved;
        const Touch moved = touch;
        if (moved.touchId == device->_primaryTouch) SetPrimaryTouch(*device, &moved);
        StateChanged(event.device);
        return;
    }
}

void InputSystem::Apply(const FingerUp& event) {
    InputDevice* device = DeviceFor(event.device, DeviceClass::Touchscreen);
    if (!device) return;
    for (Touch& touch : device->_touches) {
        if (!touch.InProgress() || touch.finger != event.finger) continue;
        MarkUsed(*device);
        MarkPointed(*device);
        touch.delta += event.position - touch.position;
        touch.position = event.position;
        touch.phase = TouchPhase::Ended;
        if (touch.touchId == device->_primaryTouch) {
            // The primary touch's last position stays where it lifted.
            const Touch lifted = touch;
            // Position goes to the lift point while Press is still held; the second call then
            // releases Press.
            SetPrimaryTouch(*device, &lifted);
            // Looked up again by id, since the device may not have survived the notifications just
            // sent.
            InputDevice* still = Find(event.device);
            if (still) SetPrimaryTouch(*still, nullptr);
        }
        StateChanged(event.device);
        return;
    }
}

} // namespace engine
