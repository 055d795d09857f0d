// SpawnProjectileOnFire: how a weapon fires: it draws a projectile of its
// template from the scene's ProjectileSpawner at its spawn point and launches
// it in a direction, toward a world point or at a target. The cone weapon, the
// rolling pin thrower and the hammer launchers fire through it; authored
// events reach it through the External operations.
//
//   components:
//     SpawnProjectileOnFire: { _projectilePrefab: weapons/knife, _projectileSpawnPoint: Aim/Muzzle }
#pragma once

#include <engine/content/template.h>
#include <engine/core/event.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <foundation/pooling/pool_handle.h>
#include <game/combat/weapons/projectile.h>

namespace engine {
template <class T>
class Schema;
class Transform;
} // namespace engine

namespace game::combat {

class SpawnProjectileOnFire : public engine::Component {
public:
    static void Describe(engine::Schema<SpawnProjectileOnFire>& schema);

    /// Each fire returns the projectile launched, or nullptr without a template or a spawner
    /// (logged once).
    virtual Projectile* FireProjectile(engine::Vector2 direction);
    virtual Projectile* FireProjectilePosition(engine::Vector2 position);
    /// Launched with the force-critical flag set as given.
    virtual Projectile* FireTargetedProjectile(IDamageable* target, bool forceCritical);

    void FireProjectileExternal(engine::Vector2 direction) { FireProjectile(direction); }
    void FireProjectilePositionExternal(engine::Vector2 position) { FireProjectilePosition(position); }
    void FireProjectileAtTargetExternal(IDamageable* target) { FireTargetedProjectile(target, false); }
    void FireCriticalProjectileAtTargetExternal(IDamageable* target) { FireTargetedProjectile(target, true); }

    /// Before each projectile is drawn.
    engine::Event<>& OnProjectileAboutToFire() noexcept { return _onProjectileAboutToFire; }
    /// After each launch, with the projectile.
    engine::Event<Projectile&>& OnProjectileFired() noexcept { return _onProjectileFired; }

protected:
    void OnCreate() override;

private:
    /// Raises OnProjectileAboutToFire and draws a projectile at the spawn point.
    Projectile* Draw();
    bool ResolvePool();

    engine::TemplateRef<Projectile> _projectilePrefab;
    bool isSpreadRandom = false;            ///< Authored; nothing reads it.
    bool affectedByExtraProjectiles = true; ///< Authored; nothing reads it.
    engine::Ref<engine::SceneObject> _projectileSpawnPoint;
    foundation::PoolHandle<Projectile> _projectilePool;
    bool _missingPoolLogged = false;
    engine::Event<> _onProjectileAboutToFire;
    engine::Event<Projectile&> _onProjectileFired;
};

} // namespace game::combat
