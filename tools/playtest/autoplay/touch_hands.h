// TouchHands: fingers on the game's on-screen controls, as a player on a phone
// plays. The left thumb holds the movement stick (it lands on the stick's rest
// and slides the way the cook walks); the right thumb holds the run's aim stick
// (it lands on its middle and slides toward the target) and leaves it for a
// moment to tap a weapon's fire button below it, one button at a time. One
// finger holds the interact button at a station, one taps: the menus' buttons,
// the interact, pause and resume buttons, the upgrade screen's skills, its buy
// and close buttons, and the middle of the screen to move a cutscene on; and
// one drags the upgrade screen's board. A finger whose control has gone (its
// screen closed) is lifted. A selection cannot be moved by touch: Navigate and
// Submit do nothing, and the bot taps what it means instead (Points).
#pragma once

#include <cstdint>
#include <optional>

#include <engine/input/device_event.h>
#include <tools/playtest/autoplay/hands.h>

namespace playtest::autoplay {

class TouchHands final : public Hands {
public:
    /// The device id of the bot's touch screen; the event pump hands out ids far below it.
    static constexpr engine::DeviceId SCREEN = 1200;

    explicit TouchHands(Session& session);

    void BeginFrame() override;
    void Walk(engine::Vector2 direction) override;
    void Aim(engine::Vector2 cook, engine::Vector2 target) override;
    void Advance() override;
    void Interact() override;
    void HoldInteract(bool held) override;
    void Back() override;
    void Pause() override;
    void Navigate(engine::Vector2) override {}
    void Submit() override {}
    void Choose(const engine::SceneObject& button) override;
    void TapAt(engine::Vector2 screenPoint) override;
    void DragTo(engine::Vector2 screenPoint) override;
    /// The right thumb leaves the aim stick and taps the fire button (the rolling pin) or the
    /// alternative one (the staff), while the run shows them.
    void Fire(bool alternative) override;
    bool Points() const noexcept override { return true; }

    /// Game seconds the thumb rests on a fire button before it goes back to the aim stick.
    static constexpr double FIRE_TAP_SECONDS = 0.1;

private:
    /// A finger resting on the screen, or lifted.
    struct Finger {
        std::int64_t id = 0;
        std::optional<engine::Vector2> at;
    };

    /// Puts the finger down there, or slides it there when it is down already.
    void Touch(Finger& finger, engine::Vector2 at);
    void Lift(Finger& finger);
    /// A stick's object when it shows and its range on screen in pixels.
    const engine::SceneObject* ShownStick(const char* path, float& rangePixels) const;
    /// Taps a button when it shows; false when it does not.
    bool TapButton(const char* path);

    Session& _session;
    Finger _move{.id = 1, .at = {}};
    Finger _aim{.id = 2, .at = {}};
    Finger _tap{.id = 3, .at = {}};
    Finger _hold{.id = 4, .at = {}};
    Finger _fire{.id = 5, .at = {}}; ///< The right thumb on a fire button: the aim finger is up.
    Finger _drag{.id = 6, .at = {}};
    engine::Vector2 _moveRest{0.f};    ///< Where the movement finger landed: the stick's middle.
    const char* _fireButton = nullptr; ///< The button the thumb is on.
    double _fireUntil = 0.0;           ///< The game second the thumb lifts off it.
    bool _dragAsked = false;           ///< DragTo was asked for this frame.
};

} // namespace playtest::autoplay
