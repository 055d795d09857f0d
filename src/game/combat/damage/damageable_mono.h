// DamageableMono: the plain damageable and killable thing of the dungeon
// (chests, carnivorous plants). Every enable is a full heal and registers its
// main collider with the scene's lookup; a disable unregisters it.
//
// A hit of a positive amount on a living target loses at most
// maxDamageTakenPerInstance (when that is above 0), never below 0 health, and
// raises DamageTaken when health changed. Reaching 0 dies, all in one call:
// the component disables itself (so it can no longer be resolved, targeted or
// killed again), then AboutToDie, OnDeath and IKillable::OnDeathStatic.
//
//   components:
//     DamageableMono: { MainCollider: Hurtbox, MaxHealth: 12, MaxDamageTakenPerInstance: 5 }
#pragma once

#include <engine/core/event.h>
#include <engine/core/ref.h>
#include <engine/physics/collider.h>
#include <engine/scene/component.h>
#include <game/combat/damage/damage_interfaces.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::combat {

class DamageableMono : public engine::Component, public IDamageable, public IKillable, public ILockOnAble {
public:
    static void Describe(engine::Schema<DamageableMono>& schema);

    engine::Component& AsComponent() noexcept override { return *this; }
    const engine::Component& AsComponent() const noexcept override { return *this; }

    float CurrentHP() const override { return _currentHP; }
    float MaxHealth() const override { return _maxHealth; }
    /// 0 or less: no cap on one hit.
    float MaxDamageTakenPerInstance() const noexcept { return _maxDamageTakenPerInstance; }
    void SetMaxDamageTakenPerInstance(float cap) noexcept { _maxDamageTakenPerInstance = cap; }
    engine::Collider* MainCollider() const override { return _mainCollider.TryGet(); }
    /// Takes effect at the next enable.
    void SetMainCollider(engine::Collider* collider) noexcept { _mainCollider = collider; }

    engine::Event<const DamageTakenEvent&>& DamageTaken() override { return _damageTaken; }
    engine::Event<>& AboutToDie() override { return _aboutToDie; }
    engine::Event<IKillable&>& OnDeath() override { return _onDeath; }
    float LastLockOnTime() const override { return _lastLockOnTime; }
    void SetLastLockOnTime(float time) override { _lastLockOnTime = time; }

    /// `source` is not used.
    void TakeDamage(float amount, engine::Transform* source, bool isCritical) override;
    /// Dies when health is gone and the component is enabled; otherwise nothing.
    void Kill();
    /// Full health and current health both become max(1, maxHealth).
    void SetMaxHealth(float maxHealth);

protected:
    /// The death sequence.
    virtual void Die();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Collider> _mainCollider;
    float _maxHealth = 50.f;
    float _maxDamageTakenPerInstance = -1.f;
    float _currentHP = 0.f;
    float _lastLockOnTime = 0.f; ///< Seconds of scaled game time.
    /// The collider this component registered, so that it only ever removes its own entry.
    engine::Ref<engine::Collider> _registeredCollider;
    engine::Event<const DamageTakenEvent&> _damageTaken;
    engine::Event<> _aboutToDie;
    engine::Event<IKillable&> _onDeath;
};

} // namespace game::combat
