// SpinningStaffCooldownManager: the cook's spinning staff on the alternative
// fire input. Firing draws the staff out (its SpinningStaffVisualController),
// then enables the staff itself (SpinningStaffWeaponBehavior) for the spin's
// duration, which kills lengthen; when the time is over the staff is put away,
// and only then can it be ready again. The cooldown counts from the firing, on
// scaled game time, and its progress and readiness are told to the cooldown
// widget and the stat events.
//
// Every stat is read afresh at each use; now is the scaled game time.
//
// A staff cut off in mid-action never stays stuck: disabling the manager ends
// the action where it stands (the staff stops, is told to be put away and is
// back at its start size, while the cooldown runs on from the firing); a spin
// whose staff is disabled or destroyed ends as if its time were over; and a
// draw or put-away whose visual controller is disabled or gone ends at once.
//
//   components:
//     SpinningStaffCooldownManager: { _staffWeapon: Staff, _visualController: Staff }
#pragma once

#include <engine/core/event.h>
#include <engine/core/ref.h>
#include <engine/scene/scene_singleton.h>
#include <game/combat/weapons/weapon_cooldown.h>

namespace engine {
template <class T>
class Schema;
} // namespace engine

namespace game::flow {
class InputListener;
}

namespace game::combat {

class SpinningStaffWeaponBehavior;
class SpinningStaffVisualController;

class SpinningStaffCooldownManager final : public engine::SceneSingleton<SpinningStaffCooldownManager> {
public:
    static void Describe(engine::Schema<SpinningStaffCooldownManager>& schema);

    /// Fires when unlocked, off cooldown, put away, not paused, at a running time scale and while
    /// the cook can move; otherwise changes nothing.
    void TryFire();
    /// Moves the last firing back by `amount` seconds, reports the progress and, when that ends
    /// the cooldown, that the staff is ready.
    void ReduceCooldown(float amount);
    /// Makes the cooldown over at once.
    void ResetCooldown();
    /// A kill's growth and extra spin time, while the staff spins.
    void GrowStaff(float amount);
    void ExtendDuration(float amount);
    void ActivateWeapon();
    void DeactivateWeapon();
    void OnRetractionComplete();
    void ResetStaffSize();

    /// weapon.staffCooldown, in seconds.
    float Cooldown() const;
    bool IsUnlocked() const;
    bool IsOnCooldown() const;
    /// Unlocked, off cooldown and put away.
    bool IsReady() const;
    /// The staff is out and spinning (its behaviour is enabled).
    bool IsStaffActive() const;
    /// Fired and not yet put away: drawing, spinning or putting away.
    bool IsCurrentlyActive() const noexcept { return isCurrentlyActive; }
    /// 0 just fired, 1 cooldown over; 1 when the cooldown is 0 or less.
    float CooldownPercent() const;
    /// The spin time left; counts down every frame.
    float RemainingTime() const noexcept { return _remainingTime; }
    void SetRemainingTime(float seconds) noexcept { _remainingTime = seconds; }

    /// When the staff is fired (the draw starts).
    engine::Event<>& OnStaffFired() noexcept { return _onStaffFired; }
    /// When the spin time is over (the put-away starts).
    engine::Event<>& OnStaffDurationOver() noexcept { return _onStaffDurationOver; }
    /// Once a cooldown, when the staff is ready again.
    engine::Event<>& OnStaffOffCooldown() noexcept { return _onStaffOffCooldown; }
    /// The cooldown's progress in [0, 1].
    engine::Event<float>& OnCooldownPercentChanged() noexcept { return _onCooldownPercentChanged; }

protected:
    /// Registers the instance first, then takes the input hub.
    void OnBeforeCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void TryRaiseReadyEvent();
    void OnExtendComplete();
    /// Ends an action under way at once, for a manager that is disabled during it.
    void AbandonAction();
    bool IsStaffOut() const;
    bool IsVisualControllerListening() const;

    engine::Ref<SpinningStaffWeaponBehavior> _staffWeapon;
    engine::Ref<SpinningStaffVisualController> _visualController;
    engine::Ref<flow::InputListener> _inputListener;
    engine::Event<> _onStaffFired;
    engine::Event<> _onStaffDurationOver;
    engine::Event<> _onStaffOffCooldown;
    engine::Event<float> _onCooldownPercentChanged;
    WeaponCooldown _cooldown;
    bool isCurrentlyActive = false;
    bool _isSpinning = false; ///< Between the end of the draw and the end of the spin.
    float _remainingTime = 0.f;
};

} // namespace game::combat
