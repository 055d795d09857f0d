// The monkey's hands: random input on every device a player has, keyboard, mouse, gamepads
// (plugged in and pulled out) and, on a phone, fingers, in bursts with pauses. Mostly random,
// but they look at the screen as a player does: what is pressable now gets pressed now and
// then, the kitchen's stations get walked to, a run's enemies get aimed at, and a panel that has
// stayed open long gets more presses of the ways out (Escape, Back, its close buttons).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <engine/core/math_types.h>
#include <engine/input/device_event.h>
#include <tools/playtest/autoplay/world_view.h>
#include <tools/playtest/monkey/dice.h>

namespace playtest {
class Session;
}

namespace playtest::monkey {

class MonkeyHands {
public:
    MonkeyHands(Session& session, Dice& dice, bool mobile);

    /// Once a frame, before the game runs it: lets go of what is due and acts, or rests.
    /// `urge` asks for the ways out of the screen that is up.
    void Act(const autoplay::View& view, bool urge);
    /// Opens the pause menu and, once it shows, presses its way back to the main menu.
    void GoToMainMenu() {
        _toMenuAt = _now;
        _toMenuTries = 0;
    }
    /// Input events sent so far.
    std::uint64_t EventsSent() const noexcept { return _sent; }

private:
    struct Later {
        double at = 0.0;
        engine::DeviceEvent event;
    };

    void Send(engine::DeviceEvent event);
    void SendLater(double seconds, engine::DeviceEvent event);
    void ReleaseDue();

    void RandomAction(const autoplay::View& view, bool urge);
    void PressSomethingPressable(autoplay::Screen screen, bool urge);
    void TapKey(engine::Key key, double seconds);
    void BoundKey();
    void AnyKey();
    void EscapeMash();
    void MouseAction();
    void ClickAt(engine::Vector2 point, engine::MouseButton button, double seconds);
    void PadAction(bool urge);
    void FingerAction();
    void TapAt(engine::Vector2 point, double seconds);
    void WalkToStation(const autoplay::View& view);
    void Steer(const autoplay::View& view);
    void Fight(const autoplay::View& view);
    void FollowMenuTrip(const autoplay::View& view);

    engine::Vector2 RandomPoint();
    engine::Vector2 WindowSize() const;
    bool KeyHeld(engine::Key key) const;

    Session& _session;
    Dice& _dice;
    bool _mobile;
    double _now = 0.0;
    std::uint64_t _sent = 0;
    std::vector<Later> _later;
    std::vector<engine::Key> _heldKeys;

    // Bursts of input and the pauses between them.
    bool _resting = false;
    double _phaseEnds = 0.0;
    double _actionRate = 8.0; ///< Actions a second in this burst.

    engine::Vector2 _mouse{0.f};
    bool _mouseHeld = false;
    /// The gamepad plugged in, by its device number; none while it is out.
    std::optional<engine::DeviceId> _pad;
    engine::DeviceId _nextPad = 1000;
    std::int64_t _nextFinger = 1;
    int _fingersDown = 0;

    // A walk to a station of the kitchen: where to, and until when.
    std::optional<engine::Vector2> _walkTarget;
    double _walkEnds = 0.0;
    double _steerAt = 0.0;

    // A trip back to the main menu through the pause menu.
    std::optional<double> _toMenuAt;
    int _toMenuTries = 0;
};

} // namespace playtest::monkey
