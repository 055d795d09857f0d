/*
 * Turns the direction and pointer reports of the input hub into a body velocity, a sprite facing
 * and a pointer that shows or hides. The subscribed handlers only store the latest input and pick
 * the control mode; the physics step then derives a speed from override or stats, a desired
 * velocity from the mode, and moves the kept velocity toward it before handing it to the body. The
 * frame update reads the same stored input for the facing. Prediction runs the same velocity rules
 * on local copies, so a change to speed or steering reaches both through the shared helpers.
 */
#include <algorithm>
#include <cmath>

#include <engine/animation/animator.h>
#include <engine/content/schema.h>
#include <engine/core/time.h>
#include <engine/physics/rigid_body.h>
#include <engine/platform/cursor.h>
#include <engine/render/camera.h>
#include <engine/render/sprite_renderer.h>
#include <game/combat/player/player_movement.h>
#include <game/combat/player/player_stats.h>
#include <game/combat/weapons/spinning_staff_cooldown_manager.h>
#include <game/flow/run_manager.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/kitchen/interaction/interaction_module.h>
#include <game/ui/menus/pause_menu.h>

namespace game::combat {

namespace {

using ControlScheme = flow::InputListener::ControlScheme;

/// The furthest a prediction looks ahead, in seconds: a longer request would take as many steps.
constexpr float PREDICTION_HORIZON = 60.f;

/// A side of the cook closer than this to its centre turns nothing.
constexpr float FLIP_DEAD_ZONE = 0.05f;

// Hashed once, at the first call, and reused by each later animator write.
std::int32_t MovementSpeedId() {
    static const std::int32_t id = engine::Animator::StringToHash("MovementSpeed");
    return id;
}
std::int32_t AnimationSpeedId() {
    static const std::int32_t id = engine::Animator::StringToHash("AnimationSpeed");
    return id;
}

float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

// Moves by at most maxDelta and lands exactly on the target once it is within reach, so a velocity
// never overshoots and jitters. From (0, 0) toward (3, 4) with maxDelta 1 the gap is 5 long and
// the result is (0.6, 0.8). The zero test keeps the division below from running on an empty gap.
engine::Vector2 MoveTowards(engine::Vector2 current, engine::Vector2 target, float maxDelta) {
    const engine::Vector2 gap = target - current;
    const float distance = glm::length(gap);
    if (distance <= maxDelta || distance == 0.f) return target;
    return current + gap / distance * maxDelta;
}

// False without a run manager too, so such a scene is treated like the kitchen: sideways pointer
// walking and no hidden pointer.
bool RoundInProgress() {
    const flow::RunManager* run = flow::RunManager::Instance();
    return run && run->RoundInProgress();
}

} // namespace

// The rates need their floor of zero: a negative one would make MoveTowards step away from its
// target. The override speed has no floor, since zero or less simply means that no override
// applies.
void PlayerMovement::Describe(engine::Schema<PlayerMovement>& schema) {
    schema.Field("_enableMouseMovement", &PlayerMovement::_enableMouseMovement);
    schema.Field("animator", &PlayerMovement::animator);
    schema.Field("spriteRenderer", &PlayerMovement::spriteRenderer);
    schema.Field("overrideMovementSpeed", &PlayerMovement::overrideMovementSpeed);
    schema.Field("_overrideMovementHandling", &PlayerMovement::_overrideMovementHandling);
    schema.Field("acceleration", &PlayerMovement::acceleration).AtLeast(0.f);
    schema.Field("deceleration", &PlayerMovement::deceleration).AtLeast(0.f);
    schema.Field("_staffMovementBoostLerpSpeed", &PlayerMovement::_staffMovementBoostLerpSpeed).AtLeast(0.f);
    schema.Field("stopDistance", &PlayerMovement::stopDistance).AtLeast(0.f);
    schema.Field("slowDownRadius", &PlayerMovement::slowDownRadius).AtLeast(0.f);
    schema.Field("flipSmoothTime", &PlayerMovement::flipSmoothTime).AtLeast(0.f);
    schema.Field("_slowdownWhileInteracting", &PlayerMovement::_slowdownWhileInteracting);
    schema.Field("_speedWhileInteracting", &PlayerMovement::_speedWhileInteracting).AtLeast(0.f);
    schema.Operation("SetEnableMouseMovement", &PlayerMovement::SetEnableMouseMovement);
    schema.Operation("IncreaseMovementSpeedForRemainderOfRun",
                     &PlayerMovement::IncreaseMovementSpeedForRemainderOfRun);
}

// A speed of zero or less switches the override off, whatever the handling says.
void PlayerMovement::SetOverrideMovementSpeed(float speed, OverrideMovementHandling handling) noexcept {
    overrideMovementSpeed = speed;
    _overrideMovementHandling = handling;
}

float PlayerMovement::PersistentMovementSpeed() const {
    return CurrentStats().player.movementSpeed;
}

// Zero when there is no stats manager, so a caller must test it before dividing by it.
float PlayerMovement::BasePersistentMovementSpeed() const {
    const flow::PlayerStatsManager* stats = flow::PlayerStatsManager::Instance();
    return stats ? stats->BasePlayerMovementSpeed() : 0.f;
}

float PlayerMovement::StaffMovementSpeedBoost() const {
    return CurrentStats().player.staffMovementSpeedBoost;
}

// ---- Input ---------------------------------------------------------------------------------

void PlayerMovement::OnCreate() {
    // The hub, the menu and the camera may still be null here; Subscribe and MainCamera look them
    // up again later.
    _rb = GetComponent<engine::RigidBody>();
    inputListener = flow::InputListener::Instance();
    _pauseMenu = ui::PauseMenu::Instance();
    _mainCamera = engine::Camera::Main();
    _bonusMovementSpeed = 0.f;
    _currentFlipValue = _targetFlipValue = 1.f;
}

void PlayerMovement::OnEnable() {
    Subscribe();
    UpdateCursorVisibility();
}

void PlayerMovement::OnStart() {
    // The hub or the pause menu may come to life after this component in the scene.
    Subscribe();
}

void PlayerMovement::OnDisable() {
    Unsubscribe();
    // Once unsubscribed, no report of a released key can arrive, so a direction held now would
    // still be set at the next enable.
    _inputDir = engine::Vector2(0.f);
    if (engine::RigidBody* body = _rb.TryGet()) body->SetVelocity(engine::Vector2(0.f));
    if (engine::Animator* anim = animator.TryGet()) {
        // No physics step runs while disabled to refresh these values; without the reset the walk
        // animation would keep its last speed.
        anim->SetFloat(MovementSpeedId(), 0.f, "MovementSpeed");
        anim->SetFloat(AnimationSpeedId(), 0.f, "AnimationSpeed");
    }
    UpdateCursorVisibility();
}

// Hub and menu are joined independently, so one that is missing does not hold back the other.
void PlayerMovement::Subscribe() {
    if (!inputListener) inputListener = flow::InputListener::Instance();
    if (!_pauseMenu) _pauseMenu = ui::PauseMenu::Instance();
    // Each source once: a second call (the start after the enable) joins only what was missing.
    flow::InputListener* input = inputListener.TryGet();
    if (input && !_subscribedInput) {
        input->MoveRequested.Add(this, &PlayerMovement::SetDirection);
        input->AimScreen.Add(this, &PlayerMovement::SetMousePosition);
        input->ControlSchemeChanged.Add(this, &PlayerMovement::OnControlSchemeChanged);
        _subscribedInput = inputListener;
    }
    ui::PauseMenu* menu = _pauseMenu.TryGet();
    if (menu && !_subscribedMenu) {
        menu->OnCloseMenu.Add(this, &PlayerMovement::OnPauseMenuClosed);
        _subscribedMenu = _pauseMenu;
    }
}

// Leaves the sources that were recorded when joining, then clears the records so that the next
// enable can join again.
void PlayerMovement::Unsubscribe() {
    if (flow::InputListener* input = _subscribedInput.TryGet()) {
        input->MoveRequested.Remove(this, &PlayerMovement::SetDirection);
        input->AimScreen.Remove(this, &PlayerMovement::SetMousePosition);
        input->ControlSchemeChanged.Remove(this, &PlayerMovement::OnControlSchemeChanged);
    }
    if (ui::PauseMenu* menu = _subscribedMenu.TryGet())
        menu->OnCloseMenu.Remove(this, &PlayerMovement::OnPauseMenuClosed);
    _subscribedInput = {};
    _subscribedMenu = {};
}

void PlayerMovement::SetDirection(engine::Vector2 input) {
    _inputDir = input;
    // No event tells this component that a round has begun, so a pointer still visible is checked
    // again with each direction report.
    if (EnableAimTowardsMovementMode.Get() && engine::Cursor::Visible()) UpdateCursorVisibility();
    // Only a direction longer than 0.1 takes control from the mouse; the zero reported on release
    // leaves mouse mode as it is.
    if (glm::dot(input, input) > ACTIVE_THRESHOLD_SQ && _currentMode == ControlMode::Mouse)
        SwitchMode(ControlMode::Keyboard);
}

void PlayerMovement::SetMousePosition(engine::Vector2 screenPosition) {
    const flow::InputListener* input = inputListener.TryGet();
    if (input && input->IsAimFromStick()) return; // a stick's direction (or its rest), not a place
    engine::Camera* camera = MainCamera();
    // With move-to-cursor off, pointer motion neither moves the target nor leaves keyboard mode.
    if (!_enableMouseMovement || !camera) return;
    _mouseWorldPos = camera->ScreenToWorldPoint(screenPosition);
    if (_currentMode != ControlMode::Mouse) SwitchMode(ControlMode::Mouse);
}

void PlayerMovement::OnControlSchemeChanged(ControlScheme /*scheme*/) {
    UpdateCursorVisibility();
}

// The mode is stored before the event is raised, so a listener that asks CurrentMode gets the new
// one. Callers compare modes first, because this raises the event even for an unchanged mode.
void PlayerMovement::SwitchMode(ControlMode mode) {
    _currentMode = mode;
    OnControlModeChanged.Raise(mode);
    UpdateCursorVisibility();
}

void PlayerMovement::UpdateCursorVisibility() {
    const ui::PauseMenu* menu = _pauseMenu.TryGet();
    const bool pauseOpen = menu && menu->IsOpen();
    // Hiding needs all four conditions: keyboard mode, aim following the walk, a running round and
    // a closed pause menu. Otherwise the control scheme decides, and without a hub the pointer
    // shows.
    if (_currentMode == ControlMode::Keyboard && EnableAimTowardsMovementMode.Get() && RoundInProgress() &&
        !pauseOpen) {
        engine::Cursor::SetVisible(false);
        return;
    }
    const flow::InputListener* input = inputListener.TryGet();
    engine::Cursor::SetVisible(!input || input->CurrentControlScheme() == ControlScheme::KeyboardAndMouse);
}

engine::Camera* PlayerMovement::MainCamera() {
    if (!_mainCamera) _mainCamera = engine::Camera::Main();
    return _mainCamera.TryGet();
}

engine::Vector2 PlayerMovement::Position() const {
    const engine::Vector3 position = Transform().Position();
    return {position.x, position.y};
}

// ---- Speed and velocity --------------------------------------------------------------------

float PlayerMovement::GetOverrideSpeedWithPersistentPlayerMovementDelta() const {
    // Carries over only a gain: with override 4, base 5 and current 6 the result is 5; with
    // current 4 it stays 4, since a loss is cut to zero.
    return overrideMovementSpeed + std::max(0.f, PersistentMovementSpeed() - BasePersistentMovementSpeed());
}

float PlayerMovement::GetEffectiveSpeed() const {
    // An override leaves out the run bonus and the staff boost in both handlings; only the gain of
    // the persistent stat can be added.
    if (overrideMovementSpeed > 0.f) {
        return _overrideMovementHandling == OverrideMovementHandling::Replace
                   ? overrideMovementSpeed
                   : GetOverrideSpeedWithPersistentPlayerMovementDelta();
    }
    return GetAdrenalineMovementMultiplier() *
           (PersistentMovementSpeed() + _bonusMovementSpeed + _currentStaffMovementSpeedBoost);
}

float PlayerMovement::GetAdrenalineMovementMultiplier() const {
    return 1.f;
}

float PlayerMovement::GetTargetStaffMovementSpeedBoost() const {
    const SpinningStaffCooldownManager* staff = SpinningStaffCooldownManager::Instance();
    return staff && staff->IsStaffActive() ? StaffMovementSpeedBoost() : 0.f;
}

// Despite its name, _speedWhileInteracting is a factor: at 0.1, a speed of 5 becomes 0.5.
float PlayerMovement::GetInteractionSpeedMultiplier() const {
    return _slowdownWhileInteracting && kitchen::InteractionModule::CurrentInteractions.Get() > 0
               ? _speedWhileInteracting
               : 1.f;
}

// Depends only on the stored input and the given origin, which lets prediction call it with
// simulated positions.
engine::Vector2 PlayerMovement::GetDesiredVelocity(engine::Vector2 origin, float effectiveSpeed) const {
    if (_currentMode == ControlMode::Mouse) {
        engine::Vector2 offset = _mouseWorldPos - origin;
        if (!RoundInProgress()) offset.y = 0.f; // the kitchen floor is walked sideways only
        const float distance = glm::length(offset);
        if (distance <= stopDistance || distance == 0.f) return engine::Vector2(0.f);
        // Speed falls in proportion to the distance inside the radius: with radius 1.5, a pointer
        // 0.75 away gives half speed. A radius of zero means full speed up to the stop distance.
        const float slowDown = slowDownRadius > 0.f ? Clamp01(distance / slowDownRadius) : 1.f;
        return offset / distance * effectiveSpeed * slowDown;
    }
    const float lengthSq = glm::dot(_inputDir, _inputDir);
    // The threshold is squared, so a stick tilt of length 0.1 or less counts as rest. A tilt of
    // (0.5, 0) gives half speed, while (1, 1) is cut to about (0.71, 0.71), so diagonals are no
    // faster.
    if (lengthSq <= ACTIVE_THRESHOLD_SQ) return engine::Vector2(0.f);
    // Analogue sticks keep their partial speeds; only longer inputs are cut to length 1.
    const engine::Vector2 direction = lengthSq > 1.f ? _inputDir / std::sqrt(lengthSq) : _inputDir;
    return direction * effectiveSpeed;
}

void PlayerMovement::UpdateStaffBoost() {
    const float target = GetTargetStaffMovementSpeedBoost();
    if (_staffMovementBoostLerpSpeed <= 0.f) {
        _currentStaffMovementSpeedBoost = target;
        return;
    }
    const float step = engine::Time::PHYSICS_STEP;
    // Exponential easing closes the same share of the gap per second whatever the step length. At
    // a rate of 8, a 0.02 s step would close 1 - e^-0.16, about 15 percent.
    _currentStaffMovementSpeedBoost += (target - _currentStaffMovementSpeedBoost) *
                                       Clamp01(1.f - std::exp(-_staffMovementBoostLerpSpeed * step));
}

void PlayerMovement::OnPhysicsStep() {
    const flow::InputListener* input = inputListener.TryGet();
    // Drops the last direction while the hub is disabled, so in keyboard mode the cook brakes at
    // the deceleration rate instead of walking on.
    if (input && !input->IsActiveAndEnabled()) _inputDir = engine::Vector2(0.f);
    UpdateStaffBoost();
    _effectiveSpeed = GetEffectiveSpeed();
    _desiredVelocity = GetDesiredVelocity(Position(), _effectiveSpeed);
    const float rate =
        glm::dot(_desiredVelocity, _desiredVelocity) > ACTIVE_THRESHOLD_SQ ? acceleration : deceleration;
    // The kept velocity excludes the station factor. From rest, an acceleration of 15 reaches
    // speed 6 in 0.4 s; a deceleration of 20 stops it in 0.3 s.
    _currentVelocity = MoveTowards(_currentVelocity, _desiredVelocity, rate * engine::Time::PHYSICS_STEP);

    engine::RigidBody* body = _rb.TryGet();
    // Scaling only the body's copy lets full speed return at once when the station work ends, with
    // no new run-up.
    if (body) body->SetVelocity(_currentVelocity * GetInteractionSpeedMultiplier());

    engine::Animator* anim = animator.TryGet();
    if (!anim) return;
    const float base = BasePersistentMovementSpeed();
    float ratio = 1.f;
    if (overrideMovementSpeed > 0.f) {
        ratio = GetOverrideSpeedWithPersistentPlayerMovementDelta() / overrideMovementSpeed;
    } else if (base > 0.f) {
        ratio = _effectiveSpeed / base;
    }
    // Faster walking speeds the animation up, as 6 over a base of 5 gives 1.2, but slower walking
    // never drops it below 1.
    anim->SetFloat(AnimationSpeedId(), std::max(1.f, ratio), "AnimationSpeed");
    anim->SetFloat(MovementSpeedId(), body ? glm::length(body->Velocity()) : 0.f, "MovementSpeed");
}

// ---- Facing and prediction -----------------------------------------------------------------

void PlayerMovement::OnUpdate() {
    UpdateFlip();
}

void PlayerMovement::UpdateFlip() {
    float side = 0.f;
    if (_currentMode == ControlMode::Mouse) {
        side = _mouseWorldPos.x - Position().x;
    } else if (glm::dot(_inputDir, _inputDir) > ACTIVE_THRESHOLD_SQ) {
        side = _inputDir.x;
    }
    // A side within the dead zone, such as walking straight up or resting, keeps the last facing.
    if (std::fabs(side) > FLIP_DEAD_ZONE) {
        const bool right = side > 0.f;
        if (right != _facingRight) {
            _facingRight = right;
            _targetFlipValue = right ? 1.f : -1.f;
        }
    }
    // The sprite flips when the eased value crosses zero, not when the side changes. With 0.1 s
    // smoothing and 0.02 s frames it runs 1, 0.6, 0.28, 0.024, -0.18, so the flip shows on the
    // fourth frame.
    const float fraction = flipSmoothTime > 0.f ? Clamp01(engine::Time::DeltaTime() / flipSmoothTime) : 1.f;
    _currentFlipValue += (_targetFlipValue - _currentFlipValue) * fraction;
    if (engine::SpriteRenderer* sprite = spriteRenderer.TryGet()) sprite->SetFlipX(_currentFlipValue < 0.f);
}

engine::Vector2 PlayerMovement::PredictFuturePosition(float seconds) const {
    engine::Vector2 position = Position();
    // Written as a negated test so that NaN also returns the present position.
    if (!(seconds > 0.f)) return position;
    // Speed and station factor are read once, so the staff boost and station work are taken as
    // constant over the whole prediction.
    const float speed = GetEffectiveSpeed();
    const float factor = GetInteractionSpeedMultiplier();
    const engine::RigidBody* body = _rb.TryGet();
    engine::Vector2 velocity = body ? body->Velocity() : _currentVelocity * factor;
    seconds = std::min(seconds, PREDICTION_HORIZON);
    while (seconds > 0.f) {
        const float step = std::min(engine::Time::PHYSICS_STEP, seconds);
        // The start velocity is the body's, already reduced by the station factor, so the desired
        // velocity and the rate are scaled alike. In mouse mode the desired velocity is found anew
        // from each simulated position, so the predicted cook slows and stops near the pointer.
        const engine::Vector2 desired = factor * GetDesiredVelocity(position, speed);
        const float rate =
            factor * (glm::dot(desired, desired) > ACTIVE_THRESHOLD_SQ ? acceleration : deceleration);
        velocity = MoveTowards(velocity, desired, rate * step);
        // Position advances with the velocity just updated. The last step equals the time left,
        // which brings the remainder to exactly zero and ends the loop.
        position += velocity * step;
        seconds -= step;
    }
    return position;
}

} // namespace game::combat
