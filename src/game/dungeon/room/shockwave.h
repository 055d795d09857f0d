// The shockwave that the exit door and the boss chest send when they arrive:
// a ring that grows from a centre to its radius over a travel time and pushes
// (and, for the door, hurts) every living enemy it reaches, nearest first.
//
// A collider's distance is that of its point nearest the centre, so a big enemy
// is reached as soon as the ring touches its edge. An enemy with several
// registered colliders is several targets, each hit once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/tasks/cancellation.h>

namespace engine {
class Collider;
}

namespace game::combat {
class BasicEnemy;
}

namespace game::dungeon {

struct ShockwaveTarget {
    engine::Ref<combat::BasicEnemy> Enemy;
    engine::Ref<engine::Collider> Collider;
    float DistancePercent = 0.f;     ///< The collider's distance over the radius, in [0, 1].
    float KnockbackMultiplier = 1.f; ///< 1 at the centre, the minimum multiplier at the rim.
};

/// Replaces `targets` with the enemies within `radius` of `center`, nearest first (ties in the
/// colliders' creation order): every registered collider that is active and enabled,
/// on a layer of `layers`, whose owner is an active, enabled enemy with health left, other
/// than `exclude`. Empty when the radius is 0 or less or the scene has no collider lookup.
void FindShockwaveTargets(engine::Vector2 center, float radius, float minimumKnockbackMultiplier,
                          std::uint32_t layers, const combat::BasicEnemy* exclude,
                          std::vector<ShockwaveTarget>& targets);

/// How far the ring has travelled, in [0, 1], `elapsed` seconds after it left; all the way at
/// once when the travel takes no time.
float ShockwaveProgress(float elapsed, float travelDuration);

/// The enemy a target still stands for: it and its collider exist, are active and enabled, and
/// it has health left; otherwise nullptr.
combat::BasicEnemy* LiveShockwaveEnemy(const ShockwaveTarget& target);

/// The unnormalised direction of the push from the centre to the enemy; straight up (0, 1) when
/// the two coincide.
engine::Vector2 ShockwaveDirection(engine::Vector2 center, engine::Vector2 enemy);

/// The wave's shortest wait between two sweeps, in seconds.
inline constexpr float MINIMUM_SHOCKWAVE_STEP = 0.01f;

/// One sweep of the ring, `elapsed` seconds after it left: hits, nearest first, every target from
/// `next` on that it has reached, each with a copy of its entry (a hit may refill the list or end
/// the wave). True while targets remain and the wave goes on; the caller waits a step between
/// two sweeps.
template <class Hit>
bool SweepShockwave(const std::vector<ShockwaveTarget>& targets, std::size_t& next, float elapsed,
                    float travelDuration, const engine::CancellationToken& token, Hit&& hit) {
    const float progress = ShockwaveProgress(elapsed, travelDuration);
    while (next < targets.size() && targets[next].DistancePercent <= progress &&
           !token.IsCancellationRequested())
        hit(ShockwaveTarget(targets[next++]));
    return next < targets.size() && !token.IsCancellationRequested();
}

} // namespace game::dungeon
