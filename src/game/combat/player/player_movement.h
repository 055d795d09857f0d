// PlayerMovement: walks the cook's body from the input hub, in one of two
// control modes: Keyboard (a direction from keys, a stick or the touch stick)
// or Mouse (toward the pointer's world position, only while move-to-cursor is
// on). Every physics step it accelerates toward the desired velocity, slows the
// body while a kitchen station is being worked, and feeds the animator's
// "MovementSpeed" (the body's speed) and "AnimationSpeed" (the speed gain over
// the base stats, at least 1). Every frame it turns the sprite toward the side
// it walks or points to. It decides whether the pointer shows, and predicts
// where the cook will be (hazards aim with it).
//
// The dungeon cook and the kitchen cook both use it; an authored override speed
// replaces the stat-driven one (or carries the skills' gain over onto it).
//
// A stick also reports through the hub's aim, as a direction: pointer positions
// are taken only from values the hub marks as not sent by a stick, so a stick,
// deflected or at rest, never walks the cook toward a corner of the screen.
//
//   components:
//     PlayerMovement: { animator: ., spriteRenderer: Sprite, acceleration: 15, deceleration: 20 }
#pragma once

#include <cstdint>

#include <engine/core/event.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <engine/scene/component.h>
#include <game/flow/input/input_listener.h>

namespace engine {
class Animator;
class Camera;
class RigidBody;
class SpriteRenderer;
template <class T>
class Schema;
} // namespace engine

namespace game::ui {
class PauseMenu;
}

namespace game::combat {

class PlayerMovement final : public engine::Component {
public:
    enum class ControlMode : std::int32_t { Keyboard = 0, Mouse = 1 };
    enum class OverrideMovementHandling : std::int32_t { Replace = 0, AddPersistentPlayerMovementDelta = 1 };

    /// The squared length below which a direction or a velocity counts as none.
    static constexpr float ACTIVE_THRESHOLD_SQ = 0.01f;

    static void Describe(engine::Schema<PlayerMovement>& schema);

    /// Aim follows the walking direction (the user has not chosen manual aiming).
    inline static engine::Static<bool> EnableAimTowardsMovementMode{true};
    inline static engine::StaticEvent<ControlMode> OnControlModeChanged;

    ControlMode CurrentMode() const noexcept { return _currentMode; }
    void SetEnableMouseMovement(bool enabled) noexcept { _enableMouseMovement = enabled; }
    /// The cook walks toward where the mouse points.
    bool MouseMovementEnabled() const noexcept { return _enableMouseMovement; }
    float OverrideMovementSpeed() const noexcept { return overrideMovementSpeed; }
    void SetOverrideMovementSpeed(float speed, OverrideMovementHandling handling) noexcept;

    // The speeds of the stats, read at each use.
    /// Stat player.movementSpeed, with skills and run buffs.
    float PersistentMovementSpeed() const;
    /// The base stats' player.movementSpeed, without skills and run buffs.
    float BasePersistentMovementSpeed() const;
    float StaffMovementSpeedBoost() const;

    /// Subscriber of the hub's MoveRequested.
    void SetDirection(engine::Vector2 input);
    /// Subscriber of the hub's AimScreen: a screen position, unless a stick sent it.
    void SetMousePosition(engine::Vector2 screenPosition);

    /// Units per second before the station slowdown.
    float GetEffectiveSpeed() const;
    engine::Vector2 GetDesiredVelocity(engine::Vector2 origin, float effectiveSpeed) const;
    /// The body's share of the controller's velocity: reduced while a station is worked.
    float GetInteractionSpeedMultiplier() const;
    float GetAdrenalineMovementMultiplier() const;
    /// player.staffMovementSpeedBoost while the spinning staff spins, else 0.
    float GetTargetStaffMovementSpeedBoost() const;
    float GetOverrideSpeedWithPersistentPlayerMovementDelta() const;
    /// Where the cook will be after this many seconds of game time (at most a minute ahead) if the
    /// input stays as it is; simulated in physics steps, the last one cut short.
    engine::Vector2 PredictFuturePosition(float seconds) const;
    /// Speed added for the rest of the run (this component lives for one run).
    void IncreaseMovementSpeedForRemainderOfRun(float amount) noexcept { _bonusMovementSpeed += amount; }

    engine::Vector2 CurrentVelocity() const noexcept { return _currentVelocity; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Subscribe();
    void Unsubscribe();
    void OnControlSchemeChanged(flow::InputListener::ControlScheme scheme);
    void OnPauseMenuClosed() { UpdateCursorVisibility(); }
    void SwitchMode(ControlMode mode);
    void UpdateCursorVisibility();
    void UpdateStaffBoost();
    void UpdateFlip();
    engine::Camera* MainCamera();
    engine::Vector2 Position() const;

    bool _enableMouseMovement = false;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float overrideMovementSpeed = 0.f;
    OverrideMovementHandling _overrideMovementHandling = OverrideMovementHandling::Replace;
    float acceleration = 15.f; ///< Units/s² toward a desired velocity.
    float deceleration = 20.f; ///< Units/s² toward rest.
    float _staffMovementBoostLerpSpeed = 8.f;
    float _bonusMovementSpeed = 0.f;
    float _currentStaffMovementSpeedBoost = 0.f;
    float _effectiveSpeed = 0.f;
    float stopDistance = 0.1f;   ///< Mouse mode: no walking this close to the pointer.
    float slowDownRadius = 1.5f; ///< Mouse mode: slower within this distance of the pointer.
    float flipSmoothTime = 0.1f; ///< Seconds for the sprite to turn round.
    bool _slowdownWhileInteracting = true;
    float _speedWhileInteracting = 0.1f;

    ControlMode _currentMode = ControlMode::Keyboard;
    engine::Ref<flow::InputListener> inputListener;
    engine::Ref<ui::PauseMenu> _pauseMenu;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<engine::RigidBody> _rb;
    // The sources this listens to now, so that each is joined once and left once.
    engine::Ref<flow::InputListener> _subscribedInput;
    engine::Ref<ui::PauseMenu> _subscribedMenu;
    engine::Vector2 _inputDir{0.f};
    engine::Vector2 _currentVelocity{0.f};
    engine::Vector2 _desiredVelocity{0.f};
    engine::Vector2 _mouseWorldPos{0.f};
    bool _facingRight = true;
    float _currentFlipValue = 1.f;
    float _targetFlipValue = 1.f;
};

} // namespace game::combat
