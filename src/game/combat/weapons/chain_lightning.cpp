#include <algorithm>
#include <cmath>
#include <limits>

#include <engine/core/log.h>
#include <engine/physics/collider.h>
#include <engine/scene/transform.h>
#include <engine/tasks/waits.h>
#include <game/combat/damage/safe_normalize.h>
#include <game/combat/damage/weapon_damage_tracker.h>
#include <game/combat/weapons/chain_animation.h>
#include <game/combat/weapons/chain_lightning.h>
#include <game/effects/vfx_particle_system.h>

namespace game::combat::ChainLightning {

namespace {

engine::Vector2 PositionOf(const IDamageable& target) {
    return engine::Vector2(target.AsComponent().Transform().Position());
}

/// Still there and not put back in a pool.
bool CanBeStruck(const IDamageable* target) {
    return target && target->AsComponent().IsActiveAndEnabled();
}

/// DirectionScore with the bolt's direction normalised already.
float HeadingScore(engine::Vector2 heading, engine::Vector2 toCandidate) {
    return (glm::dot(heading, SafeNormalize(toCandidate)) + 1.f) / 2.f;
}

/// The best candidate and where it stands in the set.
struct Choice {
    IDamageable* target = nullptr;
    std::size_t index = 0;
};

/// One pass over the set: drops the candidates that can no longer be struck, keeping the order
/// of the rest, and picks the one that scores strictly highest.
Choice ChooseNext(TargetSet& targets, engine::Vector2 from, engine::Vector2 direction,
                  const ChainSettings& settings) {
    const engine::Vector2 heading = SafeNormalize(direction);
    Choice best;
    float bestScore = -std::numeric_limits<float>::infinity();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        IDamageable* candidate = targets[i].TryGet();
        if (!CanBeStruck(candidate)) continue;
        if (kept != i) targets[kept] = targets[i];
        const engine::Vector2 toCandidate = PositionOf(*candidate) - from;
        const float score =
            settings.directionWeight * HeadingScore(heading, toCandidate) +
            settings.distanceWeight *
                DistanceScore(glm::length(toCandidate), settings.hitRangeShort, settings.hitRangeWide);
        if (score > bestScore) {
            bestScore = score;
            best = {candidate, kept};
        }
        ++kept;
    }
    targets.resize(kept);
    return best;
}

/// Takes the struck target out of the set. The set holds each target once; `hint` is where it
/// stood when it was chosen, which the strike's own consequences may have changed.
void Remove(TargetSet& targets, const IDamageable* target, std::size_t hint) {
    if (target && hint < targets.size() && targets[hint].TryGet() == target) {
        targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(hint));
        return;
    }
    std::erase_if(targets, [&](const engine::Ref<IDamageable>& entry) { return entry.TryGet() == target; });
}

/// Strikes the target; `at` is where it stands in the set, or past its end when it is not there.
void HitTarget(IDamageable& target, TargetSet& targets, const ChainSettings& settings, std::size_t at) {
    const engine::Ref<IDamageable> struck(&target);
    const float hpBefore = target.CurrentHP();
    engine::SceneObject* source = settings.damageSource.TryGet();
    target.TakeDamage(std::ceil(settings.damage), source ? &source->Transform() : nullptr, false);
    WeaponDamageTracker::RegisterAppliedDamage(WeaponDamageSource::Lightning, hpBefore, struck.TryGet());
    if (const IDamageable* live = struck.TryGet()) {
        SpawnVFX(settings.vfxHit, PositionOf(*live));
        Remove(targets, live, at);
    } else {
        // Gone with the strike: every entry that no longer resolves goes.
        Remove(targets, nullptr, at);
    }
}

} // namespace

float DirectionScore(engine::Vector2 direction, engine::Vector2 toCandidate) {
    return HeadingScore(SafeNormalize(direction), toCandidate);
}

float DistanceScore(float distance, const foundation::MinMax& hitRangeShort,
                    const foundation::MinMax& hitRangeWide) {
    if (hitRangeShort.min < distance && distance < hitRangeShort.max) return 1.f;
    if (!(hitRangeWide.min < distance && distance < hitRangeWide.max)) return 0.f;
    const float score = distance < hitRangeShort.min
                            ? (distance - hitRangeWide.min) / (hitRangeShort.min - hitRangeWide.min)
                            : (distance - hitRangeWide.max) / (hitRangeShort.max - hitRangeWide.max);
    // An empty side of the wide range divides by zero; such a distance cannot score.
    return std::isnan(score) ? 0.f : std::clamp(score, 0.f, 1.f);
}

IDamageable* FindOptimalNextTarget(TargetSet& targets, engine::Vector2 from, engine::Vector2 direction,
                                   const ChainSettings& settings) {
    return ChooseNext(targets, from, direction, settings).target;
}

void SpawnVFX(const foundation::PoolHandle<effects::VFX>& vfx, engine::Vector2 at) {
    if (!vfx.IsValid()) return;
    auto* particles = dynamic_cast<effects::VFXParticleSystem*>(&vfx.Get(at));
    if (!particles) return;
    if (engine::ParticleSystem* system = particles->ParticleSystem()) system->Play();
}

void SpawnVFX(const foundation::PoolHandle<effects::VFX>& vfx, engine::Vector2 from, engine::Vector2 to,
              const std::shared_ptr<engine::Material>& chainMaterial) {
    if (!vfx.IsValid()) return;
    effects::VFX& effect = vfx.Get();
    if (auto* beam = dynamic_cast<ChainAnimation*>(&effect)) {
        beam->Play(from, to, chainMaterial);
    } else {
        engine::Log::Error("A lightning beam's template has no ChainAnimation; it goes back unplayed.",
                           "ChainLightning");
        effect.Release();
    }
}

engine::Task<> ChainTargets(engine::Ref<IDamageable> startTarget, std::shared_ptr<TargetSet> allTargets,
                            ChainSettings settings, engine::CancellationToken token) {
    if (settings.targetsToHit <= 0) co_return;
    // A target the projectile's own hit has just killed is still struck (to no effect) and the
    // bolt jumps on from it; only one that is gone altogether leaves nothing to jump from.
    if (!startTarget.TryGet()) co_return;
    // Where the bolt stands: its latest target, or where that one was when it went.
    engine::Vector2 from = PositionOf(*startTarget.TryGet());
    engine::Vector2 direction = settings.direction;
    // The first target was left out of the set when it was filled.
    HitTarget(*startTarget.TryGet(), *allTargets, settings, allTargets->size());

    engine::Ref<IDamageable> current = startTarget;
    int targetsToHit = settings.targetsToHit;
    while (!token.IsCancellationRequested() && targetsToHit > 0 && !allTargets->empty()) {
        if (const IDamageable* live = current.TryGet()) from = PositionOf(*live);
        const Choice next = ChooseNext(*allTargets, from, direction, settings);
        if (!next.target) co_return;
        const engine::Vector2 to = PositionOf(*next.target);
        current = engine::Ref<IDamageable>(next.target);
        SpawnVFX(settings.vfxChain, from, to, settings.chainMaterial);
        HitTarget(*next.target, *allTargets, settings, next.index);
        direction = to - from;
        from = to;
        --targetsToHit;
        co_await engine::Delay(settings.hitDelay, token);
    }
}

} // namespace game::combat::ChainLightning
