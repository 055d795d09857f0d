/*
 * Finds the enemies a ring can reach and supplies the progress, liveness and direction that a
 * running wave needs. FindShockwaveTargets measures once and stores distances as fractions of the
 * radius, which SweepShockwave compares with ShockwaveProgress. The sweep stops at the first
 * target the ring has not reached, so it relies on the sorting done here. Targets hold references
 * that may die before the ring arrives, which is what LiveShockwaveEnemy checks.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include <engine/physics/collider.h>
#include <engine/scene/transform.h>
#include <game/combat/damage/collider_damageable_lookup.h>
#include <game/combat/enemies/basic_enemy.h>
#include <game/dungeon/room/shockwave.h>

namespace game::dungeon {

namespace {

// Layer 3 passes a mask of 8 (bit 3). The range test comes first because shifting a 32-bit value
// by a negative count or by 32 and more is undefined.
bool IsOnLayer(const engine::Collider& collider, std::uint32_t layers) {
    const int layer = collider.Object().Layer();
    return layer >= 0 && layer < 32 && ((layers >> layer) & 1u) != 0u;
}

} // namespace

void FindShockwaveTargets(engine::Vector2 center, float radius, float minimumKnockbackMultiplier,
                          std::uint32_t layers, const combat::BasicEnemy* exclude,
                          std::vector<ShockwaveTarget>& targets) {
    targets.clear();
    const combat::ColliderDamageableLookup* lookup = combat::ColliderDamageableLookup::Instance();
    // A negative radius must stop here, since its square would be positive and let targets
    // through; the negated test also turns away NaN.
    if (!(radius > 0.f) || !lookup) return;

    const float radiusSquared = radius * radius;
    for (const combat::ColliderDamageableLookup::Entry& entry : lookup->Entries()) {
        engine::Collider* collider = entry.collider.TryGet();
        if (!collider || !collider->IsActiveAndEnabled() || !IsOnLayer(*collider, layers)) continue;
        auto* enemy = dynamic_cast<combat::BasicEnemy*>(entry.owner.TryGet());
        if (!enemy || enemy == exclude || !enemy->IsActiveAndEnabled() || !(enemy->CurrentHP() > 0.f))
            continue;

        const engine::Vector2 offset = collider->ClosestPoint(center) - center;
        const float distanceSquared = glm::dot(offset, offset);
        if (distanceSquared > radiusSquared) continue;
        // The clamp keeps rounding at the rim from giving a value above 1: progress ends at 1, so
        // the sweep would never reach such a target or finish.
        const float percent = std::clamp(std::sqrt(distanceSquared) / radius, 0.f, 1.f);
        // With a minimum multiplier of 0.4, a target halfway out gets 1 + (0.4 - 1) * 0.5 = 0.7.
        targets.push_back({engine::Ref<combat::BasicEnemy>(enemy), engine::Ref<engine::Collider>(collider),
                           percent, 1.f + (minimumKnockbackMultiplier - 1.f) * percent});
    }
    // Equal distances go in the colliders' creation order, so that a wave never depends on the
    // lookup's history.
    std::sort(targets.begin(), targets.end(), [](const ShockwaveTarget& a, const ShockwaveTarget& b) {
        if (a.DistancePercent != b.DistancePercent) return a.DistancePercent < b.DistancePercent;
        return a.Collider.Get().Serial() < b.Collider.Get().Serial();
    });
}

float ShockwaveProgress(float elapsed, float travelDuration) {
    // Also avoids dividing by zero.
    if (!(travelDuration > 0.f)) return 1.f;
    return std::clamp(elapsed / travelDuration, 0.f, 1.f);
}

combat::BasicEnemy* LiveShockwaveEnemy(const ShockwaveTarget& target) {
    combat::BasicEnemy* enemy = target.Enemy.TryGet();
    const engine::Collider* collider = target.Collider.TryGet();
    if (!enemy || !collider || !enemy->IsActiveAndEnabled() || !collider->IsActiveAndEnabled())
        return nullptr;
    return enemy->CurrentHP() > 0.f ? enemy : nullptr;
}

engine::Vector2 ShockwaveDirection(engine::Vector2 center, engine::Vector2 enemy) {
    const engine::Vector2 direction = enemy - center;
    // Catches offsets so tiny that their square underflows to zero, which could not be normalised
    // later.
    if (glm::dot(direction, direction) <= std::numeric_limits<float>::denorm_min()) return {0.f, 1.f};
    return direction;
}

} // namespace game::dungeon
