// Hands: the bot's only way to act. Each device turns the bot's intents (walk
// this way, aim there, press that button) into the device events a player's
// keyboard and mouse, or gamepad, would send, injected into the session. A
// press lasts one frame: it goes down now and up at the next BeginFrame; a hold
// of the interact input lasts until it is let go. By touch the hands are
// fingers on the on-screen sticks and buttons, taps on the menus and a finger
// that drags a board.
#pragma once

#include <memory>

#include <engine/core/math_types.h>
#include <tools/playtest/autoplay/autoplay_options.h>

namespace engine {
class SceneObject;
}

namespace playtest {
class Session;
}

namespace playtest::autoplay {

class Hands {
public:
    virtual ~Hands() = default;

    /// Once a frame, before the bot acts: lets go of the last frame's presses.
    virtual void BeginFrame() = 0;
    /// Walks this way (length up to 1); zero stands still. Held until changed.
    virtual void Walk(engine::Vector2 direction) = 0;
    /// Aims from the cook at a point of the world.
    virtual void Aim(engine::Vector2 cook, engine::Vector2 target) = 0;
    /// Moves a cutscene on.
    virtual void Advance() = 0;
    /// The cook's interact input (the kitchen's stairs); nothing while it is held.
    virtual void Interact() = 0;
    /// Holds the interact input down (a station's zone in hold mode) or lets it go. Held until changed.
    virtual void HoldInteract(bool held) = 0;
    /// Presses the weapons' fire input (the rolling pin) or, alternatively, their second one (the
    /// spinning staff): for one frame on a keyboard or pad, for a tap of the thumb on the run's
    /// on-screen button by touch.
    virtual void Fire(bool /*alternative*/) {}
    /// Goes back: closes the pause menu.
    virtual void Back() = 0;
    /// The pause input: opens or closes the pause menu, or closes the kitchen panel that is open.
    virtual void Pause() = 0;
    /// Moves an interface's selection one step: up, down, left or right, whichever part of the
    /// way (screen pixels, y up) is larger.
    virtual void Navigate(engine::Vector2 way) = 0;
    /// Presses the selected interface button.
    virtual void Submit() = 0;
    /// Presses an interface button as the device does: the mouse clicks it; the gamepad presses
    /// it once it is selected and otherwise moves the selection one step toward it.
    virtual void Choose(const engine::SceneObject& button) = 0;
    /// A finger taps this screen point. Only touch has a finger; the others do nothing.
    virtual void TapAt(engine::Vector2 /*screenPoint*/) {}
    /// A finger held on the screen this frame: it lands on this point, or slides there when it is
    /// down already; the first frame that does not ask for it lifts it. Only touch has a finger;
    /// the others do nothing.
    virtual void DragTo(engine::Vector2 /*screenPoint*/) {}
    /// True for a finger: it presses what it means at once instead of moving a selection to it.
    virtual bool Points() const noexcept { return false; }
    /// True for a pad: Choose moves the selection a step at a time, and the screen scrolls to it.
    virtual bool MovesASelection() const noexcept { return false; }
};

/// The hands of a device.
std::unique_ptr<Hands> MakeHands(Device device, Session& session);

struct Zone;

/// Walks the cook into a station's zone and, once its prompt takes a press, presses interact
/// every `pressSeconds` (`pressAt` keeps when the next press may come).
void UseStation(const Zone& zone, engine::Vector2 cook, double now, double pressSeconds, double& pressAt,
                Hands& hands);

} // namespace playtest::autoplay
