// GamepadHands: one gamepad, plugged in when the hands are made. The left
// stick walks, the right stick points the way the cook aims, South moves a
// cutscene on, interacts (tapped, or held at a station) and presses the
// selected button, East goes back, Start pauses, and the d-pad moves the
// menus' selection toward the button the bot wants. While South is held
// nothing else taps it.
#pragma once

#include <optional>

#include <engine/input/device_event.h>
#include <tools/playtest/autoplay/hands.h>

namespace playtest::autoplay {

class GamepadHands final : public Hands {
public:
    /// The device id of the bot's gamepad; the event pump hands out ids far below it.
    static constexpr engine::DeviceId PAD = 1100;

    explicit GamepadHands(Session& session);

    void BeginFrame() override;
    void Walk(engine::Vector2 direction) override;
    void Aim(engine::Vector2 cook, engine::Vector2 target) override;
    void Advance() override { Tap(engine::GamepadButton::South); }
    void Interact() override;
    void HoldInteract(bool held) override;
    void Back() override { Tap(engine::GamepadButton::East); }
    void Pause() override { Tap(engine::GamepadButton::Start); }
    void Navigate(engine::Vector2 way) override;
    void Submit() override { Tap(engine::GamepadButton::South); }
    bool MovesASelection() const noexcept override { return true; }
    void Choose(const engine::SceneObject& button) override;
    /// The right trigger fires, the left one the alternative: pulled for a frame.
    void Fire(bool alternative) override;

private:
    void Tap(engine::GamepadButton button);
    void SendButton(engine::GamepadButton button, bool down);
    /// Sends a stick's two axes where they changed.
    void Tilt(engine::GamepadAxis xAxis, engine::GamepadAxis yAxis, engine::Vector2 value,
              engine::Vector2& held);

    Session& _session;
    engine::Vector2 _leftStick{0.f};
    engine::Vector2 _rightStick{0.f};
    std::optional<engine::GamepadButton> _tapped; ///< Goes up at the next frame.
    bool _interactHeld = false;                   ///< South is held down.
    std::optional<engine::GamepadAxis> _pulled;   ///< A trigger let go at the next frame.
};

} // namespace playtest::autoplay
