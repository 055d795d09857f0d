// RollingPinThrower: the cook's rolling pin on the fire input. It throws a pin
// (a RollingPinProjectile from the projectile pool, through its
// SpawnProjectileOnFire) along the muzzle's right axis when fire starts, or by
// itself whenever it is ready and automatic abilities are on. It keeps the
// cooldown on scaled game time and tells the cooldown widget and the stat
// events of every throw, of its progress and of the moment it is ready again.
//
// Every stat is read afresh at each use; now is the scaled game time.
//
//   components:
//     RollingPinThrower: { _muzzle: Aim/Muzzle, _fireFeedback: Aim/Muzzle/PinThrow }
#pragma once

#include <engine/core/event.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/scene/scene_singleton.h>
#include <game/combat/weapons/weapon_cooldown.h>

namespace engine {
class FeedbackPlayer;
template <class T>
class Schema;
class SceneObject;
} // namespace engine

namespace game::flow {
class InputListener;
}

namespace game::combat {

class SpawnProjectileOnFire;

class RollingPinThrower final : public engine::SceneSingleton<RollingPinThrower> {
public:
    static void Describe(engine::Schema<RollingPinThrower>& schema);

    /// Throws along the muzzle's right axis.
    void TryFire();
    /// Throws in a direction; false, changing nothing, when locked, cooling down, with a negative
    /// cooldown, paused, at time scale 0 or with a zero direction.
    bool TryFire(engine::Vector2 direction);
    /// Moves the last throw back by `amount` seconds, reports the progress and, when that ends
    /// the cooldown, that the pin is ready.
    void ReduceCooldown(float amount);
    /// Makes the pin ready at once, and tells it as a reduction does.
    void ResetCooldown();

    /// weapon.rollingPinCooldown, in seconds.
    float Cooldown() const;
    bool IsUnlocked() const;
    bool IsOnCooldown() const;
    bool IsReady() const;
    /// 0 just thrown, 1 ready; 1 when the cooldown is 0 or less.
    float CooldownPercent() const;

    /// After each throw.
    engine::Event<>& OnRollingPinFired() noexcept { return _onRollingPinFired; }
    /// Once a cooldown, when the pin is ready again.
    engine::Event<>& OnRollingPinOffCooldown() noexcept { return _onRollingPinOffCooldown; }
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

    engine::Ref<SpawnProjectileOnFire> _spawnProjectileOnFire;
    engine::Ref<engine::SceneObject> _muzzle;
    engine::Ref<engine::FeedbackPlayer> _fireFeedback;
    engine::Ref<flow::InputListener> _inputListener;
    WeaponCooldown _cooldown;
    engine::Event<> _onRollingPinFired;
    engine::Event<> _onRollingPinOffCooldown;
    engine::Event<float> _onCooldownPercentChanged;
};

} // namespace game::combat
