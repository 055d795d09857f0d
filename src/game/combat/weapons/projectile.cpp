/*
 * Carries a pooled projectile from launch through hit to release. A launch stamps the time and
 * sets up the stats before any velocity is applied, then announces itself. Trigger contacts are
 * resolved to a damageable target, which takes damage, is credited to the weapon's tracker and may
 * be knocked back. Disabling restores the state that a launch or hit may have changed, so the next
 * use starts fresh.
 */
#include <engine/core/time.h>
#include <engine/physics/collider.h>
#include <engine/physics/rigid_body.h>
#include <engine/scene/scene_object.h>
#include <foundation/pooling/multi_pool.h>
#include <game/combat/damage/collider_damageable_lookup.h>
#include <game/combat/damage/safe_normalize.h>
#include <game/combat/damage/weapon_damage_tracker.h>
#include <game/combat/enemies/basic_enemy.h>
#include <game/combat/player/player_stats.h>
#include <game/combat/weapons/projectile.h>
#include <game/combat/weapons/projectile_extensions.h>

namespace game::combat {

void Projectile::Describe(engine::Schema<Projectile>& schema) {
    DescribeProjectile(schema);
}

const model::Weapon& Projectile::WeaponStats() {
    return CurrentStats().weapon;
}

bool Projectile::IsActive() const noexcept {
    return Object().ActiveSelf();
}

void Projectile::SetIsActive(bool active) {
    Object().SetActive(active);
}

engine::Vector2 Projectile::Direction() const {
    const engine::Vector3 right = Transform().Right();
    return {right.x, right.y};
}

void Projectile::SetDirection(engine::Vector2 direction) {
    Transform().SetRight(engine::Vector3(direction, 0.f));
}

void Projectile::BeginLaunch() {
    _launchTime = engine::Time::GameTime();
    InitProjectileStats();
}

void Projectile::Launch(engine::Vector2 direction) {
    BeginLaunch();
    LaunchInDirection(direction);
    InvokeOnLaunchProjectile();
}

// This base version ignores the target and sets neither direction nor velocity; it only prepares
// the stats and raises the launch event.
void Projectile::LaunchAtTarget(IDamageable* /*target*/) {
    BeginLaunch();
    InvokeOnLaunchProjectile();
}

void Projectile::LaunchInDirection(engine::Vector2 direction) {
    const engine::Vector2 normalized = SafeNormalize(direction);
    SetDirection(normalized);
    if (engine::RigidBody* body = _rb.TryGet())
        body->SetVelocity(normalized * ProjectileExtensions::GetSpeed(*this));
}

void Projectile::LaunchToPosition(engine::Vector2 position) {
    const engine::Vector3 local = Transform().InverseTransformPoint(engine::Vector3(position, 0.f));
    LaunchInDirection({local.x, local.y});
}

void Projectile::ResetProperties() {
    // Size, velocity and the forced critical would otherwise carry over into the next launch of
    // the same pooled object.
    Transform().SetLocalScale(_originalSize);
    if (engine::RigidBody* body = _rb.TryGet()) body->SetVelocity(engine::Vector2(0.f));
    _forceCriticalHit = false;
}

void Projectile::HitTarget(IDamageable* target) {
    if (!target) return;
    // Damage and the event handlers can destroy the target, so every use after TakeDamage resolves
    // this reference again instead of trusting the raw pointer.
    const engine::Ref<IDamageable> hit(target);
    const StatsExtensions::DamageRoll roll =
        _forceCriticalHit ? StatsExtensions::RollCriticalDamage(WeaponStats(), _projectileType)
                          : ProjectileExtensions::RollDamage(*this);
    // Must be read before the damage is dealt, because the tracker needs the health from before
    // the hit.
    const float healthBefore = target->CurrentHP();
    target->TakeDamage(static_cast<float>(roll.damage), &Transform(), roll.isCritical);
    WeaponDamageTracker::RegisterAppliedDamage(ProjectileExtensions::ToDamageSource(_projectileType),
                                               healthBefore, hit.TryGet());

    // Only the dungeon's monsters are pushed; chests and plants stand firm.
    if (auto* enemy = AsEnemy(hit.TryGet()); enemy && enemy->IsActiveAndEnabled())
        enemy->TakeKnockback(ProjectileExtensions::GetKnockback(*this), SafeNormalize(Direction()));

    if (IDamageable* live = hit.TryGet()) InvokeOnProjectileHit(*live);
    if (const IDamageable* live = hit.TryGet(); live && live->CurrentHP() <= 0.f) OnEnemyKilled();
}

void Projectile::OnFinalCollision() {
    _onFinalCollisionEvent.Raise();
    foundation::PoolableExtensions::Release(*this);
}

void Projectile::OnCreate() {
    // Captured once at creation, before any launch can rescale the object; each reset returns to
    // it.
    _originalSize = Transform().LocalScale();
}

void Projectile::OnDisable() {
    ResetProperties();
    foundation::PoolableExtensions::Release(*this);
}

void Projectile::OnDestroy() {
    _onProjectileHit.Clear();
}

void Projectile::OnTriggerEnter(engine::Collider& other) {
    if (!IsActive() || !_damageEnemies) return;
    const ColliderDamageableLookup* lookup = ColliderDamageableLookup::Instance();
    IDamageable* target = lookup ? lookup->TryGetValue(other) : nullptr;
    // Colliders without a registered target do not stop the projectile.
    if (!target) return;
    HitTarget(target);
    // A hammer flies on after a hit and can strike further targets; other types end at their
    // first.
    if (_projectileType != combat::ProjectileType::Hammer) OnFinalCollision();
}

} // namespace game::combat
