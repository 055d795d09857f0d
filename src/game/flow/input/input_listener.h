// InputListener: the game scene's one input hub. It wraps the "Player" and "UI"
// maps of the scene's action asset (on the PlayerInput beside it), turns the
// gameplay actions into plain events, tells which kind of device the player is
// using (the control scheme) and lets on-screen controls act as the real actions.
//
// Switching the player's input off means disabling this component: its action
// handlers come off, a held interaction is let go (InteractCanceled once), the
// cook is told to stand (MoveRequested with zero), the aim and touch-pointer
// state is dropped. Switching it on again tells the direction held right then. The maps stay enabled, so
// whoever listens to a cache's actions directly ("Pause", "Click", "SelectTab", ...) still hears them; the
// pause menu instead disables the "Player" map.
//
// The first hub of a scene wins; a later one destroys itself. Events are raised
// only when they have listeners, a scheme change always before the value that
// caused it.
#pragma once

#include <cstdint>
#include <vector>

#include <engine/core/event.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <engine/input/input_action.h>
#include <engine/input/input_action_map.h>
#include <engine/input/input_system.h>
#include <engine/input/player_input.h>
#include <engine/scene/component.h>
#include <engine/ui/events/event_data.h>

namespace engine {
template <class T>
class Schema;
} // namespace engine

namespace game::flow {

/// What an on-screen control asks the hub to raise.
enum class ExternalPlayerInputAction : std::int32_t { Interact = 0, Fire = 1, AltFire = 2 };
enum class ExternalPlayerInputPhase : std::int32_t { Started = 0, Canceled = 1 };

class InputListener final : public engine::Component {
public:
    enum class ControlScheme : std::int32_t {
        KeyboardAndMouse = 0,
        PlaystationController = 1,
        XboxController = 2,
        MouseOnly = 3,
        KeyboardOnly = 4,
        Touchscreen = 5,
    };

    /// The "Player" map and its five actions, looked up by name (a missing one raises).
    class PlayerCache {
    public:
        PlayerCache() = default;
        explicit PlayerCache(engine::InputActionMap& map);

        engine::InputActionMap& ActionMap() const { return _map.Get(); }
        engine::InputAction& Move() const { return _move.Get(); }
        engine::InputAction& Point() const { return _point.Get(); }
        engine::InputAction& Fire() const { return _fire.Get(); }
        engine::InputAction& AltFire() const { return _altFire.Get(); }
        engine::InputAction& Interact() const { return _interact.Get(); }

    private:
        engine::Ref<engine::InputActionMap> _map;
        engine::Ref<engine::InputAction> _move, _point, _fire, _altFire, _interact;
    };

    /// The "UI" map and its eleven actions, looked up by name (a missing one raises).
    class UICache {
    public:
        UICache() = default;
        explicit UICache(engine::InputActionMap& map);

        engine::InputActionMap& ActionMap() const { return _map.Get(); }
        engine::InputAction& Navigate() const { return _navigate.Get(); }
        engine::InputAction& Pause() const { return _pause.Get(); }
        engine::InputAction& Submit() const { return _submit.Get(); }
        engine::InputAction& Cancel() const { return _cancel.Get(); }
        engine::InputAction& Point() const { return _point.Get(); }
        engine::InputAction& Click() const { return _click.Get(); }
        engine::InputAction& RightClick() const { return _rightClick.Get(); }
        engine::InputAction& MiddleClick() const { return _middleClick.Get(); }
        engine::InputAction& ScrollWheel() const { return _scrollClick.Get(); }
        engine::InputAction& AdvanceSlide() const { return _advanceSlide.Get(); }
        engine::InputAction& SelectTab() const { return _selectTab.Get(); }

    private:
        engine::Ref<engine::InputActionMap> _map;
        engine::Ref<engine::InputAction> _navigate, _pause, _submit, _cancel, _point, _click, _rightClick,
            _middleClick, _scrollClick, _advanceSlide, _selectTab;
    };

    /// Squared length above which a stick counts as aiming.
    static constexpr float DirectionalAimActiveThresholdSqr = 0.0001f;

    InputListener();

    static void Describe(engine::Schema<InputListener>& schema);

    /// The live hub, or nullptr.
    static InputListener* Instance() noexcept { return s_instance.Get().TryGet(); }
    static bool HasInstance() noexcept { return Instance() != nullptr; }

    ControlScheme CurrentControlScheme() const noexcept { return _currentControlScheme; }
    /// Writing through the property raises nothing.
    void SetCurrentControlScheme(ControlScheme scheme) noexcept { _currentControlScheme = scheme; }
    /// Sets the scheme and raises ControlSchemeChanged, only when it differs.
    void SetControlScheme(ControlScheme scheme);

    /// True while the last aim came from a stick pushed past the threshold.
    bool HasDirectionalAimInput() const noexcept { return _hasDirectionalAimInput; }
    void SetHasDirectionalAimInput(bool value) noexcept { _hasDirectionalAimInput = value; }
    /// True when the last AimScreen value came from a stick (a gamepad's or an on-screen one),
    /// at rest too: that value is a direction, never a screen position. Set before the raise.
    bool IsAimFromStick() const noexcept { return _aimFromStick; }

    PlayerCache& Player() noexcept { return _player; }
    UICache& UI() noexcept { return _ui; }
    engine::PlayerInput* PlayerInputComponent() const noexcept { return _playerInput.TryGet(); }

    // On-screen controls. All but UnregisterExternalTouchPointer do nothing (or answer false)
    // while the hub is not active and enabled.
    void ExternalMove(engine::Vector2 value);
    /// A stick direction, not a screen position.
    void ExternalAim(engine::Vector2 value);
    void RegisterExternalTouchPointer();
    void UnregisterExternalTouchPointer();
    bool TryInvokeExternalAction(ExternalPlayerInputAction action, ExternalPlayerInputPhase phase);
    void ExternalOnInteractStarted();
    void ExternalOnInteractCanceled();

    /// Raises `started` for phase 0 and `canceled` otherwise.
    static void InvokePhase(ExternalPlayerInputPhase phase, engine::Event<>& started,
                            engine::Event<>& canceled);

    engine::Event<engine::Vector2> MoveRequested;
    /// A screen position in pixels (mouse, pen, touch) or a stick direction (gamepad, on-screen
    /// stick); IsAimFromStick tells which, HasDirectionalAimInput whether a stick is deflected.
    /// A pointer that is let go (or whose map is switched off) raises nothing.
    engine::Event<engine::Vector2> AimScreen;
    engine::Event<> InteractStarted;
    engine::Event<> InteractCanceled;
    engine::Event<> FireStarted;
    engine::Event<> FireCanceled;
    engine::Event<> AltFireStarted;
    engine::Event<> AltFireCanceled;
    engine::Event<ControlScheme> ControlSchemeChanged;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnAnyButtonPressed(const engine::ButtonPress& press);
    void DetectScheme(engine::DeviceClass deviceClass);
    void OnMove(const engine::InputActionContext& context);
    void OnPoint(const engine::InputActionContext& context);
    void OnFireStarted(const engine::InputActionContext& context);
    void OnFireCanceled(const engine::InputActionContext& context);
    void OnAltFireStarted(const engine::InputActionContext& context);
    void OnAltFireCanceled(const engine::InputActionContext& context);
    void OnInteractStarted(const engine::InputActionContext& context);
    void OnInteractCanceled(const engine::InputActionContext& context);
    bool IsTouchOverUI(engine::Vector2 screenPosition) const;
    /// Switches to Touchscreen, raising the change, when the scheme is another.
    void SwitchToTouchscreen();
    void Wire(bool attach);

    engine::Ref<engine::PlayerInput> _playerInput;
    ControlScheme _currentControlScheme = ControlScheme::KeyboardAndMouse;
    PlayerCache _player;
    UICache _ui;
    std::int32_t _activeExternalTouchPointers = 0;
    bool _hasDirectionalAimInput = false;
    bool _aimFromStick = false;
    bool _ready = false; ///< The caches are built and the maps enabled.
    // Reused by every over-interface test of a touch.
    mutable engine::PointerEventData _uiPointer;
    mutable std::vector<engine::RaycastResult> _uiRaycastResults;

    inline static engine::Static<engine::Ref<InputListener>> s_instance;
};

} // namespace game::flow
