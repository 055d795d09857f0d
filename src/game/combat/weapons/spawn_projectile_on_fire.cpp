/*
 * Draws pooled projectiles and launches them by direction, position or target. The three fire
 * methods share one path: Draw announces the shot, makes sure there is a pool and places a
 * projectile at the spawn point, then the method launches it and raises the fired event. A null
 * from Draw ends the shot before the launch.
 */
#include <engine/content/schema.h>
#include <engine/core/log.h>
#include <engine/scene/scene_object.h>
#include <game/combat/weapons/projectile_spawner.h>
#include <game/combat/weapons/spawn_projectile_on_fire.h>

namespace game::combat {

void SpawnProjectileOnFire::Describe(engine::Schema<SpawnProjectileOnFire>& schema) {
    schema.Field("_projectilePrefab", &SpawnProjectileOnFire::_projectilePrefab);
    schema.Field("isSpreadRandom", &SpawnProjectileOnFire::isSpreadRandom);
    schema.Field("affectedByExtraProjectiles", &SpawnProjectileOnFire::affectedByExtraProjectiles);
    schema.Field("_projectileSpawnPoint", &SpawnProjectileOnFire::_projectileSpawnPoint);
    schema.Operation("FireProjectileExternal", &SpawnProjectileOnFire::FireProjectileExternal);
    schema.Operation("FireProjectilePositionExternal",
                     &SpawnProjectileOnFire::FireProjectilePositionExternal);
}

void SpawnProjectileOnFire::OnCreate() {
    if (!_projectileSpawnPoint.TryGet()) _projectileSpawnPoint = &Object();
    ResolvePool();
}

// Runs at creation and again on each draw, so a spawner that was not there at creation is still
// picked up later. Once the handle is valid it returns at once.
bool SpawnProjectileOnFire::ResolvePool() {
    if (_projectilePool.IsValid()) return true;
    ProjectileSpawner* spawner = ProjectileSpawner::Instance();
    if (!spawner || !_projectilePrefab) return false;
    _projectilePool = (*spawner)[_projectilePrefab];
    _projectilePrefab = _projectilePool.Template();
    return true;
}

Projectile* SpawnProjectileOnFire::Draw() {
    // Raised before the spawn point is read, so a listener that moves the point still affects this
    // shot.
    _onProjectileAboutToFire.Raise();
    if (!ResolvePool()) {
        if (!std::exchange(_missingPoolLogged, true))
            engine::Log::Warning(
                "Fires nothing: no projectile template or no ProjectileSpawner in the scene.", *this);
        return nullptr;
    }
    const engine::SceneObject* spawnPoint = _projectileSpawnPoint.TryGet();
    // If the spawn point has since been destroyed, the component's own position takes its place.
    return &_projectilePool.Get((spawnPoint ? spawnPoint->Transform() : Transform()).Position());
}

Projectile* SpawnProjectileOnFire::FireProjectile(engine::Vector2 direction) {
    Projectile* projectile = Draw();
    if (!projectile) return nullptr;
    projectile->Launch(direction);
    // Comes after the launch, so listeners receive a projectile that is already under way.
    _onProjectileFired.Raise(*projectile);
    return projectile;
}

Projectile* SpawnProjectileOnFire::FireProjectilePosition(engine::Vector2 position) {
    Projectile* projectile = Draw();
    if (!projectile) return nullptr;
    projectile->LaunchToPosition(position);
    _onProjectileFired.Raise(*projectile);
    return projectile;
}

Projectile* SpawnProjectileOnFire::FireTargetedProjectile(IDamageable* target, bool forceCritical) {
    Projectile* projectile = Draw();
    if (!projectile) return nullptr;
    // Set before the launch and for false as well as true, so a reused projectile is told either
    // way.
    projectile->SetForceCriticalHit(forceCritical);
    projectile->LaunchAtTarget(target);
    _onProjectileFired.Raise(*projectile);
    return projectile;
}

} // namespace game::combat
