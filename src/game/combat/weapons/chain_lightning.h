// ChainLightning: one proc's lightning. It strikes the target that was hit, then
// jumps from target to target: each jump picks, among the targets not yet
// struck, the one that scores best by direction (keeping on the way the bolt
// travels) and distance, draws a beam to it and strikes it, then waits the
// jump's pause. A chain ends when its jumps are used up, no candidate is left,
// or its token is cancelled (the room ends).
//
// The set of candidates is shared with the component that started the chain,
// which refills it at each of its procs; a chain still running goes on over the
// refilled set. Candidates that have gone, or have been put away (no longer
// active and enabled), are dropped from the set rather than struck.
#pragma once

#include <memory>

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/render/material.h>
#include <engine/scene/scene_object.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>
#include <foundation/math/closed_range.h>
#include <foundation/pooling/multi_pool.h>
#include <foundation/pooling/pool_handle.h>
#include <game/combat/damage/damageable_targeting.h>
#include <game/effects/vfx.h>

namespace game::combat::ChainLightning {

using TargetSet = DamageableTargeting::TargetSet;

/// Everything a chain needs besides its targets and its token.
struct ChainSettings {
    /// The attacker the strikes name; none when it has gone.
    engine::Ref<engine::SceneObject> damageSource;
    /// Jumps after the first strike; 0 strikes nothing at all.
    int targetsToHit = 0;
    /// Per strike, rounded up to a whole number.
    float damage = 0.f;
    /// The way the bolt travels into its first target.
    engine::Vector2 direction{0.f};
    float hitDelay = 0.f; ///< Seconds of game time after each jump.
    float directionWeight = 1.f;
    float distanceWeight = 0.f;
    foundation::MinMax hitRangeShort;
    foundation::MinMax hitRangeWide;
    foundation::PoolHandle<effects::VFX> vfxHit;
    foundation::PoolHandle<effects::VFX> vfxChain;
    /// The beam's material; none: the beam's own.
    std::shared_ptr<engine::Material> chainMaterial;
};

/// Runs one chain from `startTarget`; a free task, owned by the scene it started in.
engine::Task<> ChainTargets(engine::Ref<IDamageable> startTarget, std::shared_ptr<TargetSet> allTargets,
                            ChainSettings settings, engine::CancellationToken token);

/// (dot of the two normalised directions + 1) / 2: 1 straight ahead, 0 straight back; a zero
/// vector scores 0.5.
float DirectionScore(engine::Vector2 direction, engine::Vector2 toCandidate);
/// 1 strictly inside the short range; inside the wide one, falling linearly to 0 at its ends;
/// 0 outside.
float DistanceScore(float distance, const foundation::MinMax& hitRangeShort,
                    const foundation::MinMax& hitRangeWide);
/// The candidate that scores strictly highest, the earliest in the set on a tie; nullptr when
/// the set holds no live candidate.
IDamageable* FindOptimalNextTarget(TargetSet& targets, engine::Vector2 from, engine::Vector2 direction,
                                   const ChainSettings& settings);

/// A particle effect at the point, played.
void SpawnVFX(const foundation::PoolHandle<effects::VFX>& vfx, engine::Vector2 at);
/// A beam from one point to the other.
void SpawnVFX(const foundation::PoolHandle<effects::VFX>& vfx, engine::Vector2 from, engine::Vector2 to,
              const std::shared_ptr<engine::Material>& chainMaterial);

} // namespace game::combat::ChainLightning
