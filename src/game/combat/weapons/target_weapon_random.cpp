/*
 * Picks a target when the interval has elapsed and hands it straight to the launcher. Each attempt
 * searches afresh from the object's current position, so no target is remembered between throws.
 */
#include <engine/content/schema.h>
#include <engine/scene/scene_object.h>
#include <game/combat/damage/damageable_targeting.h>
#include <game/combat/weapons/target_weapon_random.h>

namespace game::combat {

void TargetWeaponRandom::Describe(engine::Schema<TargetWeaponRandom>& schema) {
    DescribeLauncher(schema);
    schema.Field("_enemyLayers", &TargetWeaponRandom::_enemyLayers);
    schema.Field("_distanceLimit", &TargetWeaponRandom::_distanceLimit);
}

IDamageable* TargetWeaponRandom::TryGetHighestHealthTarget() const {
    const engine::Vector3 from = Transform().Position();
    return DamageableTargeting::TryGetHighestHealthTargetInRange(engine::Vector2(from.x, from.y),
                                                                 _distanceLimit, _enemyLayers);
}

void TargetWeaponRandom::ThrowProjectile(IDamageable* target) {
    if (SpawnProjectileOnFire* launcher = Launcher()) launcher->FireTargetedProjectile(target, false);
}

void TargetWeaponRandom::OnIntervalElapsed() {
    IDamageable* target = TryGetHighestHealthTarget();
    // The timer is cleared only past this check; clearing it earlier would cost a whole new
    // interval whenever nobody is in reach.
    if (!target) return;
    _attackTimer = 0.f;
    ThrowProjectile(target);
}

} // namespace game::combat
