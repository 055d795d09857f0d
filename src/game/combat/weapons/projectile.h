// Projectile: every thrown or fired weapon object of the cook: a pooled scene
// object drawn from the ProjectileSpawner. The base holds what all kinds share:
// the weapon it belongs to (its ProjectileType picks its damage, knockback and
// speed from the weapon stats), the launch, the one place where a projectile
// deals damage (HitTarget: roll, damage, tracking, knockback, kill), its events
// and the return to its pool. The thrown knife and the other weapons' objects
// derive from it; a template may also carry the base alone, which flies by its
// body's velocity and ends at its first damageable contact (a Hammer survives
// contacts).
//
// A life: drawn (the pool activates it) -> launched -> flies and hits ->
// OnFinalCollision raises OnFinalCollisionEvent and releases it. Any
// deactivation, also a parent's, resets it and returns it to its pool.
//
//   components:
//     RigidBody: { type: Kinematic }
//     CircleCollider: { radius: 0.2, isTrigger: true }
//     Projectile: { ProjectileType: RollingPin, _rb: . }
#pragma once

#include <engine/core/event.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/physics/rigid_body.h>
#include <engine/scene/component.h>
#include <foundation/pooling/pool_handle.h>
#include <game/combat/damage/damage_interfaces.h>
#include <game/combat/weapons/projectile_type.h>
#include <game/model/stats/stats.h>

namespace engine {
template <class T>
class Schema;
} // namespace engine

namespace game::combat {

class Projectile : public engine::Component {
public:
    static void Describe(engine::Schema<Projectile>& schema);

    /// The weapon group of the current effective stats, read afresh at every use.
    static const model::Weapon& WeaponStats();

    // --- The pooled element ---
    foundation::PoolHandle<Projectile>& Pool() noexcept { return _poolHandle; }
    /// The object's own active flag.
    bool IsActive() const noexcept;
    void SetIsActive(bool active);

    /// The object's right axis in the plane; writing turns the object to point it along (x, y).
    engine::Vector2 Direction() const;
    void SetDirection(engine::Vector2 direction);
    combat::ProjectileType ProjectileType() const noexcept { return _projectileType; }
    void SetProjectileType(combat::ProjectileType type) noexcept { _projectileType = type; }
    /// The next hit is rolled as a critical one; the spawner sets it before LaunchAtTarget.
    bool ForceCriticalHit() const noexcept { return _forceCriticalHit; }
    void SetForceCriticalHit(bool force) noexcept { _forceCriticalHit = force; }
    bool DamageEnemies() const noexcept { return _damageEnemies; }
    void SetDamageEnemies(bool damage) noexcept { _damageEnemies = damage; }
    /// Scaled game time of the last Launch or LaunchAtTarget.
    float LaunchTime() const noexcept { return _launchTime; }
    engine::RigidBody* Body() const noexcept { return _rb.TryGet(); }

    /// Fires in a direction: launch time, InitProjectileStats, LaunchInDirection, OnLaunchProjectile.
    virtual void Launch(engine::Vector2 direction);
    /// Fires at a damageable; the base does not move (derived kinds steer themselves).
    virtual void LaunchAtTarget(IDamageable* target);
    /// Fires toward a world point, given in the projectile's own frame to LaunchInDirection;
    /// no launch time, stats or launch event.
    virtual void LaunchToPosition(engine::Vector2 position);
    /// Resolves one hit on a live damageable; nothing for none.
    virtual void HitTarget(IDamageable* target);
    /// Ends the projectile: OnFinalCollisionEvent, then back to its pool.
    virtual void OnFinalCollision();

    // --- Per-object events ---
    engine::Event<>& OnLaunchProjectile() noexcept { return _onLaunchProjectile; }
    /// After the damage of a hit, before its kill reaction. Chain lightning listens here.
    engine::Event<IDamageable&>& OnProjectileHit() noexcept { return _onProjectileHit; }
    engine::Event<>& OnProjectileHitTerrain() noexcept { return _onProjectileHitTerrain; }
    engine::Event<>& OnFinalCollisionEvent() noexcept { return _onFinalCollisionEvent; }
    /// A hit left its target at 0 health or less.
    engine::Event<>& OnEnemyKilledByThisProjectile() noexcept { return _onEnemyKilledByThisProjectile; }

protected:
    template <class T>
    static void DescribeProjectile(engine::Schema<T>& schema);

    virtual void InitProjectileStats() {}
    virtual void UpdateProjectileScale() {}
    /// Points the projectile along the normalised direction and gives its body direction x speed.
    virtual void LaunchInDirection(engine::Vector2 direction);
    /// The scale it was made with, no velocity, no forced critical.
    virtual void ResetProperties();
    virtual void OnEnemyKilled() { _onEnemyKilledByThisProjectile.Raise(); }
    void InvokeOnLaunchProjectile() { _onLaunchProjectile.Raise(); }
    void InvokeOnProjectileHitTerrain() { _onProjectileHitTerrain.Raise(); }
    void InvokeOnProjectileHit(IDamageable& target) { _onProjectileHit.Raise(target); }
    /// Marks the launch time and reads the launch's stats: the shared start of both launches.
    void BeginLaunch();

    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    combat::ProjectileType _projectileType = combat::ProjectileType::ThrowingKnife;
    engine::Ref<engine::RigidBody> _rb;
    bool _damageEnemies = true;
    bool _damagePlayer = false; ///< Authored; nothing reads it.
    foundation::PoolHandle<Projectile> _poolHandle;
    bool _forceCriticalHit = false;
    engine::Vector3 _originalSize{1.f};
    float _launchTime = 0.f;

    engine::Event<> _onLaunchProjectile;
    engine::Event<IDamageable&> _onProjectileHit;
    engine::Event<> _onProjectileHitTerrain;
    engine::Event<> _onFinalCollisionEvent;
    engine::Event<> _onEnemyKilledByThisProjectile;
};

} // namespace game::combat

#include <engine/content/schema.h>

namespace game::combat {

template <class T>
void Projectile::DescribeProjectile(engine::Schema<T>& schema) {
    schema.Field("ProjectileType", &Projectile::_projectileType);
    schema.Field("_rb", &Projectile::_rb);
    schema.Field("damageEnemies", &Projectile::_damageEnemies);
    schema.Field("damagePlayer", &Projectile::_damagePlayer);
}

} // namespace game::combat
