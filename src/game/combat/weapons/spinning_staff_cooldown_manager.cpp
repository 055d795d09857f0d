/*
 * Runs the staff through draw, spin and put-away, and keeps its cooldown. TryFire starts the
 * action and raises the fired event; the visual controller reports the end of the draw, which
 * switches the weapon on; the frame update counts the spin down and switches it off; the reported
 * retraction closes the action. isCurrentlyActive spans all of this, while _isSpinning covers only
 * the middle, so active without spinning means a draw or a put-away.
 */
#include <engine/content/schema.h>
#include <engine/core/time.h>
#include <engine/scene/scene_object.h>
#include <game/combat/player/player_manager.h>
#include <game/combat/player/player_movement.h>
#include <game/combat/player/player_stats.h>
#include <game/combat/weapons/spinning_staff_cooldown_manager.h>
#include <game/combat/weapons/spinning_staff_visual_controller.h>
#include <game/combat/weapons/spinning_staff_weapon_behavior.h>
#include <game/flow/input/input_listener.h>
#include <game/ui/menus/pause_menu.h>

namespace game::combat {

namespace {

const model::Weapon& WeaponStats() {
    return CurrentStats().weapon;
}

// Without a player or a movement component the answer is no, so the staff cannot be fired.
bool CookCanMove() {
    const PlayerManager* player = PlayerManager::Instance();
    const PlayerMovement* movement = player ? player->PlayerMovement() : nullptr;
    return movement && movement->Enabled();
}

} // namespace

void SpinningStaffCooldownManager::Describe(engine::Schema<SpinningStaffCooldownManager>& schema) {
    schema.Field("_staffWeapon", &SpinningStaffCooldownManager::_staffWeapon);
    schema.Field("_visualController", &SpinningStaffCooldownManager::_visualController);
    schema.Operation("TryFire", &SpinningStaffCooldownManager::TryFire);
    schema.Operation("ResetCooldown", &SpinningStaffCooldownManager::ResetCooldown);
}

// --- Readings ---

float SpinningStaffCooldownManager::Cooldown() const {
    return WeaponStats().staffCooldown;
}

bool SpinningStaffCooldownManager::IsUnlocked() const {
    return WeaponStats().staffUnlocked > 0;
}

bool SpinningStaffCooldownManager::IsOnCooldown() const {
    return _cooldown.IsOnCooldown(Cooldown());
}

// The running action counts too. With a cooldown of 2 seconds and a spin of 5, the staff is not
// ready at 2 seconds but only once it has been put away.
bool SpinningStaffCooldownManager::IsReady() const {
    return IsUnlocked() && Cooldown() >= 0.f && !IsOnCooldown() && !isCurrentlyActive;
}

// Looks only at the component's own switch, whereas IsStaffOut also needs its object to be active
// in the scene. Growth and extra time use this one; the check that ends a spin uses the other.
bool SpinningStaffCooldownManager::IsStaffActive() const {
    const SpinningStaffWeaponBehavior* staff = _staffWeapon.TryGet();
    return staff && staff->Enabled();
}

float SpinningStaffCooldownManager::CooldownPercent() const {
    return _cooldown.Percent(Cooldown());
}

bool SpinningStaffCooldownManager::IsStaffOut() const {
    const SpinningStaffWeaponBehavior* staff = _staffWeapon.TryGet();
    return staff && staff->IsActiveAndEnabled();
}

bool SpinningStaffCooldownManager::IsVisualControllerListening() const {
    const SpinningStaffVisualController* visuals = _visualController.TryGet();
    return visuals && visuals->IsActiveAndEnabled();
}

// --- Firing and the cooldown ---

void SpinningStaffCooldownManager::TryFire() {
    if (!IsUnlocked()) return;
    if (IsOnCooldown()) return;
    if (Cooldown() < 0.f) return;
    if (isCurrentlyActive) return;
    if (ui::PauseMenu::IsOpenNow()) return;
    if (engine::Time::Scale() <= 0.f) return;
    if (!CookCanMove()) return;

    // The size is set before the fired event, so whatever answers the event starts from the start
    // size and not from the last spin's growth.
    ResetStaffSize();
    _cooldown.Fire();
    isCurrentlyActive = true;
    _isSpinning = false;
    // Provisional: ActivateWeapon sets the full duration again when the draw is over.
    _remainingTime = WeaponStats().staffDuration;
    _onStaffFired.Raise();
    _onCooldownPercentChanged.Raise(0.f);
}

// During an action this still moves the cooldown and reports progress, but IsReady is false until
// the put-away ends, so the ready event waits for OnRetractionComplete.
void SpinningStaffCooldownManager::ReduceCooldown(float amount) {
    _cooldown.Reduce(amount);
    _onCooldownPercentChanged.Raise(CooldownPercent());
    TryRaiseReadyEvent();
}

void SpinningStaffCooldownManager::ResetCooldown() {
    _cooldown.Reset(Cooldown());
    _onCooldownPercentChanged.Raise(CooldownPercent());
    TryRaiseReadyEvent();
}

void SpinningStaffCooldownManager::TryRaiseReadyEvent() {
    if (_cooldown.TakeReady(IsReady())) _onStaffOffCooldown.Raise();
}

// --- Size and time of the spin ---

void SpinningStaffCooldownManager::ResetStaffSize() {
    SpinningStaffWeaponBehavior* staff = _staffWeapon.TryGet();
    if (!staff) return;
    const float size = WeaponStats().staffStartSize;
    staff->Transform().SetLocalScale(engine::Vector3(size, size, size));
}

void SpinningStaffCooldownManager::GrowStaff(float amount) {
    SpinningStaffWeaponBehavior* staff = _staffWeapon.TryGet();
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // amounts.
    if (!(amount > 0.f) || !staff || !staff->Enabled()) return;
    engine::Transform& transform = staff->Transform();
    // Adds to each axis and does not multiply: a scale of 1.5 grown by 0.25 becomes 1.75.
    transform.SetLocalScale(transform.LocalScale() + engine::Vector3(amount));
}

void SpinningStaffCooldownManager::ExtendDuration(float amount) {
    // The staff is off during the draw and the put-away, so only a running spin gains time: 1.2
    // seconds left plus 0.5 gives 1.7.
    if (!IsStaffActive() || !(_remainingTime > 0.f)) return;
    _remainingTime += amount;
}

// --- The activation cycle ---

void SpinningStaffCooldownManager::OnExtendComplete() {
    // A draw that ends after its action was given up starts nothing.
    if (!isCurrentlyActive || _isSpinning) return;
    ActivateWeapon();
}

void SpinningStaffCooldownManager::ActivateWeapon() {
    if (SpinningStaffWeaponBehavior* staff = _staffWeapon.TryGet()) staff->SetEnabled(true);
    _isSpinning = true;
    // The draw does not eat into the spin.
    _remainingTime = WeaponStats().staffDuration;
}

// Leaves isCurrentlyActive set: the put-away is still to come, and no new action may start until
// OnRetractionComplete clears it.
void SpinningStaffCooldownManager::DeactivateWeapon() {
    if (SpinningStaffWeaponBehavior* staff = _staffWeapon.TryGet()) staff->SetEnabled(false);
    _isSpinning = false;
    _onStaffDurationOver.Raise();
}

void SpinningStaffCooldownManager::OnRetractionComplete() {
    ResetStaffSize();
    // Must be cleared before the ready check below, because IsReady is false while an action runs.
    // A cooldown that ended during the spin is announced here.
    isCurrentlyActive = false;
    _isSpinning = false;
    TryRaiseReadyEvent();
}

// Goes through both closing steps at once, without waiting for the visual controller. The test
// keeps the duration-over event from being raised when no action is running.
void SpinningStaffCooldownManager::AbandonAction() {
    if (!isCurrentlyActive) return;
    DeactivateWeapon();
    OnRetractionComplete();
}

// --- Lifecycle ---

void SpinningStaffCooldownManager::OnBeforeCreate() {
    SceneSingleton::OnBeforeCreate();
    _inputListener = engine::Ref<flow::InputListener>(flow::InputListener::Instance());
}

void SpinningStaffCooldownManager::OnEnable() {
    if (SpinningStaffVisualController* visuals = _visualController.TryGet()) {
        visuals->OnExtendComplete().Add(this, &SpinningStaffCooldownManager::OnExtendComplete);
        visuals->OnRetractComplete().Add(this, &SpinningStaffCooldownManager::OnRetractionComplete);
    }
    if (flow::InputListener* input = _inputListener.TryGet())
        input->AltFireStarted.Add(this, &SpinningStaffCooldownManager::TryFire);
    // The staff starts switched off; only ActivateWeapon turns it on.
    if (SpinningStaffWeaponBehavior* staff = _staffWeapon.TryGet()) staff->SetEnabled(false);
}

void SpinningStaffCooldownManager::OnDisable() {
    // The listeners go before AbandonAction, whose duration-over event could otherwise bring a
    // retraction report back here and close the action twice.
    if (SpinningStaffVisualController* visuals = _visualController.TryGet()) {
        visuals->OnExtendComplete().Remove(this, &SpinningStaffCooldownManager::OnExtendComplete);
        visuals->OnRetractComplete().Remove(this, &SpinningStaffCooldownManager::OnRetractionComplete);
    }
    if (flow::InputListener* input = _inputListener.TryGet())
        input->AltFireStarted.Remove(this, &SpinningStaffCooldownManager::TryFire);
    // Nothing would end the spin or hear the put-away: the staff goes away now.
    AbandonAction();
}

void SpinningStaffCooldownManager::OnUpdate() {
    if (_cooldown.WasOnCooldownLastFrame()) {
        _onCooldownPercentChanged.Raise(CooldownPercent());
        TryRaiseReadyEvent();
    }

    // Also runs down outside a spin and may fall below zero. That ends nothing, since the time
    // counts only while _isSpinning is set and ActivateWeapon refills it. The two checks below run
    // in this order so that a spin ending with no visual controller listening is also put away in
    // the same frame.
    _remainingTime -= engine::Time::DeltaTime();
    // A spin ends when its time is over, or when its staff was switched off or destroyed.
    if (_isSpinning && (_remainingTime <= 0.f || !IsStaffOut())) DeactivateWeapon();
    // Nothing is left to finish a draw or a put-away whose visual controller is off or gone.
    if (isCurrentlyActive && !_isSpinning && !IsVisualControllerListening()) OnRetractionComplete();

    // IsReady leaves out the pause menu, the time scale and whether the cook can move; TryFire
    // tests them, and a refused attempt changes nothing.
    if (IsReady() && !_cooldown.WasOnCooldownLastFrame() && AutomaticAbilitiesEnabled()) TryFire();
}

} // namespace game::combat
