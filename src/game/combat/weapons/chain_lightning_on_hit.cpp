/*
 * Turns a projectile's hit into a running lightning chain. OnCreate resolves the effect pools once
 * and records whether the params are complete; while enabled, the component listens to its
 * projectile. A hit passes the configuration, chance and unlock checks, then the shared
 * accumulator, and after that a tier roll feeds the jump count, damage, hit effect and beam
 * material into one ChainSettings. The chain then runs as a task of its own on that copy, sharing
 * just the target set with this component.
 */
#include <algorithm>

#include <engine/content/schema.h>
#include <engine/core/random.h>
#include <engine/feedback/sound_manager.h>
#include <foundation/math/min_max_extensions.h>
#include <foundation/random/random_extensions.h>
#include <game/combat/damage/collider_damageable_lookup.h>
#include <game/combat/damage/damageable_targeting.h>
#include <game/combat/weapons/chain_animation.h>
#include <game/combat/weapons/chain_lightning_on_hit.h>
#include <game/combat/weapons/projectile.h>
#include <game/effects/vfx_pool.h>
#include <game/flow/run_manager.h>

namespace game::combat {

namespace {

// A reference that resolves to no asset gives nullptr, which the beam takes as a request for its
// own material.
std::shared_ptr<engine::Material> MaterialOf(const ChainLightningTierVisuals& visuals) {
    const engine::MaterialAsset* asset = visuals.chainMaterial.TryGet();
    return asset ? asset->Shared() : nullptr;
}

} // namespace

// The strings are the keys used in the authored component, so renaming one means changing the
// content as well.
void ChainLightningOnHit::Describe(engine::Schema<ChainLightningOnHit>& schema) {
    schema.Field("_projectile", &ChainLightningOnHit::_projectile);
    schema.Field("_params", &ChainLightningOnHit::_params);
}

// Works on a reference to the shared value, so each roll carries over to the next hit of whichever
// projectile. With a chance of 0.3 and progress at 0.85, the hit reaches 1.15, procs and leaves
// 0.15; the next two reach 0.45 and 0.75, and the third procs again. One subtraction is enough
// because the caller clamps the chance to 1.
bool ChainLightningOnHit::TryRollLightningProc(float procChance) {
    float& progress = s_lightningProcProgress.Get();
    // Once per program, a random start sets which hit of the cycle procs. It is drawn at the first
    // roll, so that a game without lightning takes nothing from the one random generator.
    if (progress < 0.f) progress = engine::Random::Value();
    progress += procChance;
    if (progress < 1.f) return false;
    progress -= 1.f;
    return true;
}

// The two bonuses are alternatives: a mega-critical proc does not also get the critical one. With
// 3 chains and a critical bonus of 2 the result is 5 jumps, so up to 6 targets struck counting the
// first. A result of 0 makes ChainTargets return before it strikes even the target that was hit.
int ChainLightningOnHit::GetLightningChainCount(const model::Weapon& weapon, ChainLightningTier tier) {
    std::uint32_t chains = weapon.lightningChains;
    if (tier == ChainLightningTier::Crit) chains += weapon.lightningCritBonusChains;
    if (tier == ChainLightningTier::MegaCrit) chains += weapon.lightningMegaCritBonusChains;
    // Unsigned sums past the int range would wrap; no room holds that many targets anyway.
    return static_cast<int>(std::min<std::uint32_t>(chains, 1u << 30));
}

// Keeps the fraction, since HitTarget rounds up at each strike. A multiplier of 0.25 on a base of
// 10 gives 2.5, struck as 3; a critical multiplier of 2 gives 5, not 6.
float ChainLightningOnHit::GetLightningDamage(const model::Weapon& weapon, ChainLightningTier tier) {
    const float damage = weapon.lightningDamageMultiplier * static_cast<float>(weapon.baseDamage);
    switch (tier) {
    case ChainLightningTier::Crit:
        return damage * weapon.lightningCritDamageMultiplier;
    case ChainLightningTier::MegaCrit:
        return damage * weapon.lightningMegaCritDamageMultiplier;
    case ChainLightningTier::Normal:
        break;
    }
    return damage;
}

// The mega-critical chance is conditional on the critical one. Chances of 0.2 and 0.5 make 80%
// normal, 10% critical and 10% mega-critical procs.
ChainLightningTier ChainLightningOnHit::RollCritTier(const model::Weapon& weapon) const {
    if (!foundation::RandomExtensions::TryRoll(weapon.lightningCritChance)) return ChainLightningTier::Normal;
    return foundation::RandomExtensions::TryRoll(weapon.lightningMegaCritChance)
               ? ChainLightningTier::MegaCrit
               : ChainLightningTier::Crit;
}

// A tier without a hit effect of its own falls back straight to the normal one, so a mega-critical
// proc never borrows the critical effect. The tests match those in OnCreate that decide which
// handles are filled.
foundation::PoolHandle<effects::VFX> ChainLightningOnHit::GetHitVFXPool(ChainLightningTier tier) const {
    const ChainLightningParams* params = _params.TryGet();
    if (params && tier == ChainLightningTier::MegaCrit && params->megaCrit.hitVFX.TryGet())
        return _megaCritHitVFXPool;
    if (params && tier == ChainLightningTier::Crit && params->crit.hitVFX.TryGet()) return _critHitVFXPool;
    return _normalHitVFXPool;
}

// Same fallback as GetHitVFXPool, but decided separately: a tier may bring its own material and
// still use the normal hit effect, or the reverse.
std::shared_ptr<engine::Material> ChainLightningOnHit::GetChainMaterial(ChainLightningTier tier) const {
    const ChainLightningParams* params = _params.TryGet();
    if (!params) return nullptr;
    if (tier == ChainLightningTier::MegaCrit && params->megaCrit.chainMaterial.TryGet())
        return MaterialOf(params->megaCrit);
    if (tier == ChainLightningTier::Crit && params->crit.chainMaterial.TryGet())
        return MaterialOf(params->crit);
    return MaterialOf(params->normal);
}

void ChainLightningOnHit::OnCreate() {
    // A strike gathers every target of the room: the room for them is taken now, with the
    // projectile, rather than at its first strike.
    if (const ColliderDamageableLookup* lookup = ColliderDamageableLookup::Instance())
        _chainTargets->reserve(lookup->Capacity());
    const ChainLightningParams* params = _params.TryGet();
    // The critical and mega-critical looks are optional and do not count here. The flag is set
    // before the pool is checked, so without a pool hits can still proc and strike.
    _isConfigured = params && params->chainVFX.TryGet() && params->normal.hitVFX.TryGet();
    effects::VFXPool* pool = effects::VFXPool::Instance();
    if (!_isConfigured || !pool) return;
    _normalHitVFXPool = (*pool)[params->normal.hitVFX];
    if (params->crit.hitVFX.TryGet()) _critHitVFXPool = (*pool)[params->crit.hitVFX];
    if (params->megaCrit.hitVFX.TryGet()) _megaCritHitVFXPool = (*pool)[params->megaCrit.hitVFX];
    _chainVFXPool = (*pool)[params->chainVFX];
}

void ChainLightningOnHit::OnEnable() {
    if (Projectile* projectile = _projectile.TryGet())
        projectile->OnProjectileHit().Add(this, &ChainLightningOnHit::OnProjectileHit);
}

// Must name the same object and method as OnEnable, or the projectile would go on calling a
// disabled component.
void ChainLightningOnHit::OnDisable() {
    if (Projectile* projectile = _projectile.TryGet())
        projectile->OnProjectileHit().Remove(this, &ChainLightningOnHit::OnProjectileHit);
}

void ChainLightningOnHit::OnProjectileHit(IDamageable& target) {
    if (!_isConfigured) return;
    const model::Weapon& weapon = Projectile::WeaponStats();
    const float chance = std::clamp(weapon.lightningProcChance, 0.f, 1.f);
    // Written as a negation so that a NaN chance, which passes through the clamp, is refused too.
    // Returning before the roll leaves the accumulator untouched while lightning is locked.
    if (!(chance > 0.f) || weapon.lightningUnlocked < 1) return;
    if (!TryRollLightningProc(chance)) return;

    const ChainLightningTier tier = RollCritTier(weapon);
    // The hit target is named so that it stays out of the set: ChainTargets strikes it first by
    // itself and must not jump back to it.
    DamageableTargeting::CollectNonPlayerTargetsNonAlloc(*_chainTargets, &target);

    // Get needs no test here, because _isConfigured was set from params that resolved.
    const ChainLightningParams& params = _params.Get();
    const Projectile* projectile = _projectile.TryGet();
    ChainLightning::ChainSettings settings;
    settings.damageSource = engine::Ref<engine::SceneObject>(&Object());
    settings.targetsToHit = GetLightningChainCount(weapon, tier);
    settings.damage = GetLightningDamage(weapon, tier);
    // Without a projectile the direction is zero, every candidate then scores 0.5 for direction,
    // and distance and set order decide the first jump.
    settings.direction = projectile ? projectile->Direction() : engine::Vector2(0.f);
    settings.hitDelay = params.hitDelay;
    settings.directionWeight = params.directionWeight;
    settings.distanceWeight = params.distanceWeight;
    settings.hitRangeShort = params.chainRangeShort;
    settings.hitRangeWide = params.chainRangeWide;
    settings.vfxHit = GetHitVFXPool(tier);
    settings.vfxChain = _chainVFXPool;
    settings.chainMaterial = GetChainMaterial(tier);
    const flow::RunManager* run = flow::RunManager::Instance();
    const engine::CancellationToken token =
        run ? run->LevelOverCancellationToken() : engine::CancellationToken{};
    // The task holds its own share of the set and its own settings, so it does not depend on this
    // component staying alive, and later stat changes do not alter a chain under way.
    ChainLightning::ChainTargets(engine::Ref<IDamageable>(&target), _chainTargets, std::move(settings), token)
        .Forget();

    engine::OneShot options;
    options.group = params.audioGroupHit;
    options.pitch = foundation::MinMaxExtensions::Random(params.lightningPitch);
    engine::SoundManager::PlayEffect(params.lightningSound, options);
}

} // namespace game::combat
