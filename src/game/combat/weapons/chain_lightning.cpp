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

void Remove(TargetSet& targets, const IDamageable* target) {
    std::erase_if(targets, [&](const engine::Ref<IDamageable>& entry) { return entry.TryGet() == target; });
}

void HitTarget(IDamageable& target, TargetSet& targets, const ChainSettings& settings) {
    const engine::Ref<IDamageable> struck(&target);
    const float hpBefore = target.CurrentHP();
    engine::SceneObject* source = settings.damageSource.TryGet();
    target.TakeDamage(std::ceil(settings.damage), source ? &source->Transform() : nullptr, false);
    WeaponDamageTracker::RegisterAppliedDamage(WeaponDamageSource::Lightning, hpBefore, struck.TryGet());
    if (const IDamageable* live = struck.TryGet()) {
        SpawnVFX(settings.vfxHit, PositionOf(*live));
        Remove(targets, live);
    } else {
        Remove(targets, nullptr);
    }
}

} // namespace

float DirectionScore(engine::Vector2 direction, engine::Vector2 toCandidate) {
    const float dot = glm::dot(SafeNormalize(direction), SafeNormalize(toCandidate));
    return (dot + 1.f) / 2.f;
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
    std::erase_if(targets,
                  [](const engine::Ref<IDamageable>& entry) { return !CanBeStruck(entry.TryGet()); });
    IDamageable* best = nullptr;
    float bestScore = -std::numeric_limits<float>::infinity();
    for (const engine::Ref<IDamageable>& entry : targets) {
        IDamageable* candidate = entry.TryGet();
        const engine::Vector2 toCandidate = PositionOf(*candidate) - from;
        const float score =
            settings.directionWeight * DirectionScore(direction, toCandidate) +
            settings.distanceWeight *
                DistanceScore(glm::length(toCandidate), settings.hitRangeShort, settings.hitRangeWide);
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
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
    HitTarget(*startTarget.TryGet(), *allTargets, settings);

    engine::Ref<IDamageable> current = startTarget;
    int targetsToHit = settings.targetsToHit;
    while (!token.IsCancellationRequested() && targetsToHit > 0 && !allTargets->empty()) {
        if (const IDamageable* live = current.TryGet()) from = PositionOf(*live);
        IDamageable* next = FindOptimalNextTarget(*allTargets, from, direction, settings);
        if (!next) co_return;
        const engine::Vector2 to = PositionOf(*next);
        current = engine::Ref<IDamageable>(next);
        SpawnVFX(settings.vfxChain, from, to, settings.chainMaterial);
        HitTarget(*next, *allTargets, settings);
        direction = to - from;
        from = to;
        --targetsToHit;
        co_await engine::Delay(settings.hitDelay, token);
    }
}

} // namespace game::combat::ChainLightning
