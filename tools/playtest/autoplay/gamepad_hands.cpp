/*
 * Plays the bot's intents as events of one virtual gamepad injected into the session. The members
 * remember what the pad last sent: sticks send only changes, while a tapped button or pulled
 * trigger stays down until BeginFrame releases it. BeginFrame therefore has to run once a frame
 * before the other calls. One button tap and one trigger pull fit in a frame; further ones are
 * dropped, not queued.
 */
#include <cmath>

#include <engine/scene/scene_object.h>
#include <engine/ui/events/event_system.h>
#include <tools/playtest/autoplay/gamepad_hands.h>
#include <tools/playtest/session.h>

namespace playtest::autoplay {

GamepadHands::GamepadHands(Session& session)
    : _session(session) {
    // The pad is announced before any of its buttons or axes send an event.
    _session.Inject(engine::DeviceAdded{.device = PAD,
                                        .deviceClass = engine::DeviceClass::Gamepad,
                                        .name = "Autoplay pad",
                                        .family = engine::GamepadFamily::Xbox});
}

void GamepadHands::BeginFrame() {
    if (_pulled) {
        _session.Inject(engine::GamepadAxisMoved{.device = PAD, .axis = *_pulled, .value = 0.f});
        _pulled.reset();
    }
    if (!_tapped) return;
    SendButton(*_tapped, false);
    _tapped.reset();
}

void GamepadHands::Fire(bool alternative) {
    // Only one trigger is remembered for release, so a second pull in the same frame is ignored.
    if (_pulled) return;
    _pulled = alternative ? engine::GamepadAxis::LeftTrigger : engine::GamepadAxis::RightTrigger;
    _session.Inject(engine::GamepadAxisMoved{.device = PAD, .axis = *_pulled, .value = 1.f});
}

void GamepadHands::Walk(engine::Vector2 direction) {
    Tilt(engine::GamepadAxis::LeftX, engine::GamepadAxis::LeftY, direction, _leftStick);
}

void GamepadHands::Aim(engine::Vector2 cook, engine::Vector2 target) {
    const engine::Vector2 way = target - cook;
    const float length = std::hypot(way.x, way.y);
    // Right on top of the cook there is no way to point: the last aim stays.
    if (length < 1e-3f) return;
    Tilt(engine::GamepadAxis::RightX, engine::GamepadAxis::RightY, way / length, _rightStick);
}

void GamepadHands::Interact() {
    if (!_interactHeld) Tap(engine::GamepadButton::South);
}

void GamepadHands::HoldInteract(bool held) {
    if (held == _interactHeld) return;
    _interactHeld = held;
    // A tap of South still down becomes the hold; one let go early ends with it.
    if (_tapped == engine::GamepadButton::South) {
        // Forgetting the tap keeps BeginFrame from sending South up, and as the button is already
        // down no second press is sent.
        _tapped.reset();
        if (held) return;
    }
    SendButton(engine::GamepadButton::South, held);
}

// Reaching a button can take many frames: each call taps at most once, a step toward it or, once
// it is selected, South. The caller repeats the call until the press has come.
void GamepadHands::Choose(const engine::SceneObject& button) {
    const engine::EventSystem* events = engine::EventSystem::Current();
    const engine::SceneObject* selected = events ? events->SelectedObject() : nullptr;
    if (selected == &button) {
        Tap(engine::GamepadButton::South);
        return;
    }
    // With nothing selected, the first push of the pad selects the screen's default.
    const std::optional<engine::Vector2> from = selected ? _session.ScreenPointOf(*selected) : std::nullopt;
    const std::optional<engine::Vector2> to = _session.ScreenPointOf(button);
    if (!from || !to) {
        Tap(engine::GamepadButton::DpadDown);
        return;
    }
    // From (100, 300) to (400, 250) the way is (300, -50), which taps right.
    Navigate(*to - *from);
}

void GamepadHands::Navigate(engine::Vector2 way) {
    // A tie goes to the vertical, and a zero way taps up.
    if (std::abs(way.y) >= std::abs(way.x)) {
        Tap(way.y < 0.f ? engine::GamepadButton::DpadDown : engine::GamepadButton::DpadUp);
    } else {
        Tap(way.x < 0.f ? engine::GamepadButton::DpadLeft : engine::GamepadButton::DpadRight);
    }
}

void GamepadHands::Tap(engine::GamepadButton button) {
    if (_tapped || (_interactHeld && button == engine::GamepadButton::South)) return;
    SendButton(button, true);
    _tapped = button;
}

void GamepadHands::SendButton(engine::GamepadButton button, bool down) {
    _session.Inject(engine::GamepadButtonChanged{.device = PAD, .button = button, .down = down});
}

void GamepadHands::Tilt(engine::GamepadAxis xAxis, engine::GamepadAxis yAxis, engine::Vector2 value,
                        engine::Vector2& held) {
    // The held value starts at zero, like a stick at rest, so standing still from the start sends
    // nothing.
    if (value.x != held.x)
        _session.Inject(engine::GamepadAxisMoved{.device = PAD, .axis = xAxis, .value = value.x});
    if (value.y != held.y)
        _session.Inject(engine::GamepadAxisMoved{.device = PAD, .axis = yAxis, .value = value.y});
    held = value;
}

} // namespace playtest::autoplay
