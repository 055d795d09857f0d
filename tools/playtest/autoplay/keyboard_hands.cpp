#include <cmath>

#include <engine/input/device_event.h>
#include <engine/platform/event_pump.h>
#include <engine/render/camera.h>
#include <tools/playtest/autoplay/keyboard_hands.h>
#include <tools/playtest/session.h>

namespace playtest::autoplay {

namespace {

/// A stick's deflection past which a key is held: about the sine of 22.5 degrees, so that the
/// four keys give eight even directions.
constexpr float KEY_THRESHOLD = 0.38f;

} // namespace

KeyboardHands::KeyboardHands(Session& session)
    : _session(session) {
    // The pointer starts in the middle of the screen, as a window's usually does.
    const engine::Vector2Int size = session.ScreenSize();
    MoveMouse({static_cast<float>(size.x) * 0.5f, static_cast<float>(size.y) * 0.5f});
}

void KeyboardHands::BeginFrame() {
    if (_tapped) {
        SendKey(*_tapped, false);
        _tapped.reset();
    }
    if (_clicked) {
        _session.Inject(engine::MouseButtonChanged{.device = engine::EventPump::MOUSE,
                                                   .button = engine::MouseButton::Left,
                                                   .down = false,
                                                   .position = _mouse});
        _clicked = false;
    }
    if (_fired) {
        _session.Inject(engine::MouseButtonChanged{
            .device = engine::EventPump::MOUSE, .button = *_fired, .down = false, .position = _mouse});
        _fired.reset();
    }
}

void KeyboardHands::Fire(bool alternative) {
    if (_clicked || _fired) return;
    _fired = alternative ? engine::MouseButton::Right : engine::MouseButton::Left;
    _session.Inject(engine::MouseButtonChanged{
        .device = engine::EventPump::MOUSE, .button = *_fired, .down = true, .position = _mouse});
}

void KeyboardHands::Walk(engine::Vector2 direction) {
    const std::array<bool, 4> wanted{direction.y > KEY_THRESHOLD, direction.x < -KEY_THRESHOLD,
                                     direction.y<-KEY_THRESHOLD, direction.x> KEY_THRESHOLD};
    for (std::size_t i = 0; i < WALK_KEYS.size(); ++i) {
        if (wanted[i] == _walkHeld[i]) continue;
        SendKey(WALK_KEYS[i], wanted[i]);
        _walkHeld[i] = wanted[i];
    }
}

void KeyboardHands::Aim(engine::Vector2, engine::Vector2 target) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    MoveMouse(camera->WorldToScreenPoint(target));
}

void KeyboardHands::Interact() {
    if (!_interactHeld) Tap(engine::Key::E);
}

void KeyboardHands::HoldInteract(bool held) {
    if (held == _interactHeld) return;
    _interactHeld = held;
    // A tap of E still down becomes the hold; one let go early ends with it.
    if (_tapped == engine::Key::E) {
        _tapped.reset();
        if (held) return;
    }
    SendKey(engine::Key::E, held);
}

void KeyboardHands::Navigate(engine::Vector2 way) {
    if (std::abs(way.y) >= std::abs(way.x)) {
        Tap(way.y < 0.f ? engine::Key::DownArrow : engine::Key::UpArrow);
    } else {
        Tap(way.x < 0.f ? engine::Key::LeftArrow : engine::Key::RightArrow);
    }
}

void KeyboardHands::Choose(const engine::SceneObject& button) {
    if (_clicked) return;
    const std::optional<engine::Vector2> point = _session.ScreenPointOf(button);
    if (!point) return;
    MoveMouse(*point);
    _session.Inject(engine::MouseButtonChanged{.device = engine::EventPump::MOUSE,
                                               .button = engine::MouseButton::Left,
                                               .down = true,
                                               .position = _mouse});
    _clicked = true;
}

void KeyboardHands::Tap(engine::Key key) {
    if (_tapped) return;
    SendKey(key, true);
    _tapped = key;
}

void KeyboardHands::SendKey(engine::Key key, bool down) {
    _session.Inject(engine::KeyChanged{.device = engine::EventPump::KEYBOARD, .key = key, .down = down});
}

void KeyboardHands::MoveMouse(engine::Vector2 to) {
    // A hand on a mouse cannot hold it still to the last bit of a pixel; nor does it need to.
    if (std::abs(to.x - _mouse.x) < 0.5f && std::abs(to.y - _mouse.y) < 0.5f) return;
    _session.Inject(
        engine::MouseMoved{.device = engine::EventPump::MOUSE, .position = to, .delta = to - _mouse});
    _mouse = to;
}

} // namespace playtest::autoplay
