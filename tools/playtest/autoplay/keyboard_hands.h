// KeyboardHands: keyboard and mouse, as a player at a desk uses them. WASD
// walks (eight ways), the mouse points at what the cook aims at (in the game's
// aim-toward-movement play the cone follows the walk instead), Space moves a
// cutscene on, E interacts (tapped, or held at a station), Escape goes back and
// pauses, the arrow keys move a screen's selection and Enter presses it, and
// the left button clicks the menus' buttons where they are on screen.
#pragma once

#include <array>
#include <optional>

#include <engine/input/input_controls.h>
#include <tools/playtest/autoplay/hands.h>

namespace playtest::autoplay {

class KeyboardHands final : public Hands {
public:
    explicit KeyboardHands(Session& session);

    void BeginFrame() override;
    void Walk(engine::Vector2 direction) override;
    void Aim(engine::Vector2 cook, engine::Vector2 target) override;
    void Advance() override { Tap(engine::Key::Space); }
    void Interact() override;
    void HoldInteract(bool held) override;
    void Back() override { Tap(engine::Key::Escape); }
    void Pause() override { Tap(engine::Key::Escape); }
    void Navigate(engine::Vector2 way) override;
    void Submit() override { Tap(engine::Key::Enter); }
    void Choose(const engine::SceneObject& button) override;
    /// The left mouse button fires, the right one the alternative.
    void Fire(bool alternative) override;

private:
    /// W, A, S, D.
    static constexpr std::array<engine::Key, 4> WALK_KEYS{engine::Key::W, engine::Key::A, engine::Key::S,
                                                          engine::Key::D};

    void Tap(engine::Key key);
    void SendKey(engine::Key key, bool down);
    void MoveMouse(engine::Vector2 to);

    Session& _session;
    std::array<bool, 4> _walkHeld{};
    std::optional<engine::Key> _tapped;        ///< Goes up at the next frame.
    bool _interactHeld = false;                ///< E is held down.
    bool _clicked = false;                     ///< The left button goes up at the next frame.
    std::optional<engine::MouseButton> _fired; ///< A fire button that goes up at the next frame.
    engine::Vector2 _mouse{0.f};
};

} // namespace playtest::autoplay
