// BasicEnemy: every monster of the dungeon, the biome's boss chest included. It
// is drawn from the EnemyManager's pools and described by its EnemyData.
//
// Death is delayed: the lethal hit disables the component at once (it leaves
// the alive set and the collider lookup, so nothing counts, targets or resolves
// it any more) and raises AboutToDie; 0.3 s of scaled game time later it raises
// OnDeath, then IKillable::OnDeathStatic, and goes back to its pool. A reset
// (a new spawn), a soft despawn, a dungeon cleanup or the object's destruction
// during that wait cancels the rest: no OnDeath, no kill, no loot.
//
// Two ways of recycling: the plain one deactivates the whole object; the soft
// one (UseSoftPooling on the data, or `_useSoftPooling` on the template) keeps
// it active and switches off its renderers, colliders, behaviours and body, as
// they were when it was first seen.
//
// A life: spawn (the pool's Get, then ResetProperties) -> alive -> Die ->
// delay -> OnDeath, OnDeathStatic, release -> waiting in the pool.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <engine/core/event.h>
#include <engine/core/ref.h>
#include <engine/physics/collider.h>
#include <engine/physics/rigid_body.h>
#include <engine/scene/component.h>
#include <engine/scene/scene_object.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>
#include <foundation/pooling/pool_handle.h>
#include <game/combat/damage/damage_interfaces.h>
#include <game/combat/enemies/enemy_data.h>

namespace engine {
class Renderer;
template <class T>
class Schema;
} // namespace engine

namespace game::combat {

class BasicEnemy final : public engine::Component,
                         public IDamageable,
                         public IKillable,
                         public IKnockbackAble,
                         public ILockOnAble {
public:
    static void Describe(engine::Schema<BasicEnemy>& schema);

    engine::Component& AsComponent() noexcept override { return *this; }
    const engine::Component& AsComponent() const noexcept override { return *this; }

    // --- IDamageable, IKillable, IKnockbackAble, ILockOnAble ---
    float CurrentHP() const override { return _hp; }
    float MaxHealth() const override { return _maxHealth; }
    void SetMaxHealth(float maxHealth) noexcept { _maxHealth = maxHealth; }
    engine::Collider* MainCollider() const override { return _collider.TryGet(); }
    engine::RigidBody* Rigidbody() const override { return _rb.TryGet(); }
    float LastLockOnTime() const override { return _lastLockOnTime; }
    void SetLastLockOnTime(float time) override { _lastLockOnTime = time; }
    engine::Event<const DamageTakenEvent&>& DamageTaken() override { return _damageTaken; }
    engine::Event<>& AboutToDie() override { return _aboutToDie; }
    engine::Event<IKillable&>& OnDeath() override { return _onDeath; }

    /// A hit of max(0, amount); ignored while dying or dead, and by the boss chest when the
    /// source is a hazard.
    void TakeDamage(float amount, engine::Transform* damageSource, bool isCritical) override;
    /// An impulse of the data's knockbackCoefficient times amount along the normalised
    /// direction. Not gated by death: callers decide whether the enemy still counts.
    void TakeKnockback(float amount, engine::Vector2 direction) override;

    /// Dies when health is gone and the component is enabled; otherwise nothing.
    void Kill();
    /// The death sequence: disabled, AboutToDie, then the delayed OnDeath.
    void Die();
    /// The spawn reset: a new life with this data and maximum health (health max(1, maxHealth)).
    void ResetProperties(const EnemyData* defaultData, float maxHealth);
    /// Switches soft pooling on (never off) and takes the snapshot of what it switches.
    void EnableSoftPooling();
    /// Cancels a pending death, resets every feedback binder's visuals below the enemy and
    /// returns it to its pool.
    void ReleaseForDungeonCleanup();

    // --- The pooled element ---
    foundation::PoolHandle<BasicEnemy>& Pool() noexcept { return _pool; }
    bool IsActive() const;
    void SetIsActive(bool active);

    // --- Data ---
    /// The enemy's kind; none until its first spawn unless the template names one.
    const EnemyData* Data() const noexcept { return _data.TryGet(); }
    void SetData(const EnemyData* data) noexcept { _data = data; }
    engine::Collider* Collider() const noexcept { return _collider.TryGet(); }
    void SetCollider(engine::Collider* collider) noexcept { _collider = collider; }
    /// Scaled game time of the last hit that changed health; 0 after a spawn.
    float LastDamageTime() const noexcept { return _lastDamageTime; }
    void SetLastDamageTime(float time) noexcept { _lastDamageTime = time; }
    bool UseSoftPooling() const noexcept { return _useSoftPooling; }
    /// Counts the enemy's lives: every spawn reset begins the next one. What holds on to an
    /// enemy across frames (a knife in flight) tells a pooled enemy's new life from the old.
    std::uint32_t Life() const noexcept { return _life; }

    // --- Per-object events ---
    /// Health was set or changed: (health, maximum).
    engine::Event<float, float>& HealthChanged() noexcept { return _healthChanged; }
    /// The enemy was (re)spawned and reset.
    engine::Event<>& OnSpawn() noexcept { return _onSpawn; }
    /// The end of a spawn, after OnSpawn.
    engine::Event<>& PoolSpawned() noexcept { return _poolSpawned; }
    /// A soft-pooled enemy went back to its pool.
    engine::Event<>& PoolDespawned() noexcept { return _poolDespawned; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// This is the boss chest (its arrival feedback is on it or above it) and the source sits
    /// on or below a hazard.
    bool IsHazardProof(const engine::Transform* damageSource) const;
    engine::Task<> DieAsync(engine::CancellationToken cancellationToken);
    void Register();
    void Unregister();
    void TakeSoftPoolSnapshot();
    void SetSoftPoolRuntimeState(bool active);

    engine::Ref<const EnemyData> _data;
    float _timeToWaitBeforeDeathEventIsCalled = 0.3f; ///< Seconds of scaled game time.
    bool _useSoftPooling = false;
    engine::Ref<engine::RigidBody> _rb;
    engine::Ref<engine::Collider> _collider;
    float _hp = 0.f;
    float _maxHealth = 0.f;
    std::optional<engine::CancellationTokenSource> _deathCancellationTokenSource;
    bool _isSoftPooledInactive = false;
    bool _registeredWithEnemyManager = false;
    bool _registeredWithColliderLookup = false;
    engine::Ref<engine::Collider> _registeredCollider; ///< The collider this enemy's entry is for.

    // The soft-pool snapshot: what the enemy switches, and how each was first found.
    bool _softPoolStateCached = false;
    bool _initialRigidbodySimulated = true;
    std::vector<engine::Ref<engine::Renderer>> _softPoolRenderers;
    std::vector<bool> _softPoolRendererStates;
    std::vector<engine::Ref<engine::Collider>> _softPoolColliders;
    std::vector<bool> _softPoolColliderStates;
    std::vector<engine::Ref<engine::Component>> _softPoolBehaviours;
    std::vector<bool> _softPoolBehaviourStates;

    float _lastLockOnTime = 0.f;
    float _lastDamageTime = 0.f;
    std::uint32_t _life = 0;
    foundation::PoolHandle<BasicEnemy> _pool;

    engine::Event<float, float> _healthChanged;
    engine::Event<const DamageTakenEvent&> _damageTaken;
    engine::Event<> _aboutToDie;
    engine::Event<IKillable&> _onDeath;
    engine::Event<> _onSpawn;
    engine::Event<> _poolSpawned;
    engine::Event<> _poolDespawned;
};

/// The monster behind a target; nullptr for none, a chest, a plant or the cook.
inline BasicEnemy* AsEnemy(IDamageable* target) {
    return target ? engine::SceneObject::Cast<BasicEnemy>(target->AsComponent()) : nullptr;
}
inline const BasicEnemy* AsEnemy(const IDamageable* target) {
    return target ? engine::SceneObject::Cast<BasicEnemy>(target->AsComponent()) : nullptr;
}

} // namespace game::combat
