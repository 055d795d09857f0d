/*
 * Enters the weapon types in the content registry under fixed names, so that authored data can
 * refer to them by those names. The two enums and the range record go in first, then the
 * components, data assets and records, grouped by weapon feature. The call has to match the kind
 * of type: AddEnum, AddRecord, AddDataAsset or AddComponent. The function keeps no state of its
 * own. Only the range record is looked up here before it is added, so the function is written for
 * one call per registry.
 */
#include <engine/content/content_registry.h>
#include <foundation/math/closed_range.h>
#include <foundation/tween/motion_settings.h>
#include <game/combat/weapons/arc_aoe_projectile.h>
#include <game/combat/weapons/bind_fire_rate_to_image_fill.h>
#include <game/combat/weapons/chain_animation.h>
#include <game/combat/weapons/chain_lightning_on_hit.h>
#include <game/combat/weapons/chain_lightning_params.h>
#include <game/combat/weapons/cone_weapon_visual_controller.h>
#include <game/combat/weapons/main_weapon_hard_config.h>
#include <game/combat/weapons/melee_cone_weapon.h>
#include <game/combat/weapons/projectile.h>
#include <game/combat/weapons/projectile_audio.h>
#include <game/combat/weapons/projectile_feedbacks.h>
#include <game/combat/weapons/projectile_spawner.h>
#include <game/combat/weapons/rolling_pin_projectile.h>
#include <game/combat/weapons/rolling_pin_thrower.h>
#include <game/combat/weapons/spawn_projectile_on_fire.h>
#include <game/combat/weapons/spinning_staff_cooldown_manager.h>
#include <game/combat/weapons/spinning_staff_visual_controller.h>
#include <game/combat/weapons/spinning_staff_weapon_behavior.h>
#include <game/combat/weapons/target_weapon_cursor.h>
#include <game/combat/weapons/target_weapon_random.h>
#include <game/combat/weapons/thrown_projectile.h>
#include <game/combat/weapons/weapons_types.h>

namespace game::combat {

void RegisterWeaponsTypes(engine::ContentRegistry& registry) {
    // Each pair ties a text to an enumerator, so the text RollingPin stands for
    // ProjectileType::RollingPin. A new enumerator needs its own pair here before content can name
    // it, and a changed text no longer matches data authored with the old one.
    registry.AddEnum<ProjectileType>("ProjectileType", {{"ThrowingKnife", ProjectileType::ThrowingKnife},
                                                        {"RollingPin", ProjectileType::RollingPin},
                                                        {"QuarterSpatula", ProjectileType::QuarterSpatula},
                                                        {"Hammer", ProjectileType::Hammer}});
    // The enum is nested in MeleeConeWeapon but goes in under the bare name OrderingType, without
    // its class. A second nested enum registered as OrderingType would share that text.
    registry.AddEnum<MeleeConeWeapon::OrderingType>(
        "OrderingType", {{"CloseToFar", MeleeConeWeapon::OrderingType::CloseToFar},
                         {"LeftToRight", MeleeConeWeapon::OrderingType::LeftToRight}});
    // The range record may be registered by another folder too.
    if (!registry.FindType(typeid(foundation::MinMax))) registry.AddRecord<foundation::MinMax>("MinMax");

    // Projectiles and their pool.
    registry.AddComponent<Projectile>("Projectile");
    registry.AddComponent<ThrownProjectile>("ThrownProjectile");
    registry.AddComponent<ProjectileSpawner>("ProjectileSpawner");
    registry.AddComponent<ProjectileAudio>("ProjectileAudio");
    registry.AddComponent<ProjectileFeedbacks>("ProjectileFeedbacks");
    registry.AddComponent<SpawnProjectileOnFire>("SpawnProjectileOnFire");

    // The cone weapon and the displays of firing cycles.
    registry.AddDataAsset<MainWeaponHardConfig>("MainWeaponHardConfig");
    registry.AddComponent<MeleeConeWeapon>("MeleeConeWeapon");
    registry.AddComponent<ConeWeaponVisualController>("ConeWeaponVisualController");
    registry.AddComponent<BindFireRateToImageFill>("BindFireRateToImageFill");

    // The rolling pin.
    registry.AddComponent<RollingPinThrower>("RollingPinThrower");
    registry.AddComponent<RollingPinProjectile>("RollingPinProjectile");

    // The spinning staff.
    registry.AddComponent<SpinningStaffCooldownManager>("SpinningStaffCooldownManager");
    registry.AddComponent<SpinningStaffWeaponBehavior>("SpinningStaffWeaponBehavior");
    registry.AddComponent<SpinningStaffVisualController>("SpinningStaffVisualController");

    // Chain lightning from projectile hits; the beam authors its motions.
    foundation::RegisterMotionSettingsTypes(registry);
    // This feature uses three kinds of registration: a record, a data asset and two components. A
    // type that changes its kind has to change its call here as well.
    registry.AddRecord<ChainLightningTierVisuals>("ChainLightningTierVisuals");
    registry.AddDataAsset<ChainLightningParams>("ChainLightningParams");
    registry.AddComponent<ChainLightningOnHit>("ChainLightningOnHit");
    registry.AddComponent<ChainAnimation>("ChainAnimation");

    // The hammer and its two launchers.
    registry.AddComponent<ArcAoEProjectile>("ArcAoEProjectile");
    registry.AddComponent<TargetWeaponCursor>("TargetWeaponCursor");
    registry.AddComponent<TargetWeaponRandom>("TargetWeaponRandom");
}

} // namespace game::combat
