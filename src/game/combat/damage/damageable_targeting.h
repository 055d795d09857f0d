// DamageableTargeting: the shared choice of targets that are not the player
// character, over the scene's collider lookup: every valid target, or the one
// with the highest health within a distance of a point (the nearer on equal
// health, by the closest point of its collider; the first met on a full tie).
//
// A valid target exists, is enabled, has health above 0, is not the excluded
// one nor in the excluded collection, is not the player character, and is
// reached through an existing, enabled collider on one of the given layers.
// A damageable with several colliders is judged by the first of them met.
// Without a lookup, nothing is ever found.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <game/combat/damage/damage_interfaces.h>

namespace engine {
class Collider;
}

namespace game::combat::DamageableTargeting {

/// A set of targets: each damageable once, in the order the lookup first lists it.
using TargetSet = std::vector<engine::Ref<IDamageable>>;

/// Every valid target of the lookup, in a new set.
TargetSet CollectNonPlayerTargets(const IDamageable* exclude = nullptr,
                                  std::optional<std::uint32_t> layers = std::nullopt);
/// The same into `targets`, which is emptied first.
void CollectNonPlayerTargetsNonAlloc(TargetSet& targets, const IDamageable* exclude = nullptr,
                                     std::optional<std::uint32_t> layers = std::nullopt);

bool IsValidTarget(const IDamageable* candidate, const engine::Collider* collider, const IDamageable* exclude,
                   std::span<const engine::Ref<IDamageable>> excludedTargets,
                   std::optional<std::uint32_t> layers = std::nullopt);

/// The healthiest valid target whose collider lies within distanceLimit of the origin
/// (exactly at the limit counts); nullptr when there is none.
IDamageable* TryGetHighestHealthTargetInRange(engine::Vector2 origin, float distanceLimit,
                                              std::uint32_t layers, const IDamageable* exclude = nullptr,
                                              std::span<const engine::Ref<IDamageable>> excludedTargets = {});
IDamageable*
TryGetHighestHealthTargetInRangeExcluding(engine::Vector2 origin, float distanceLimit, std::uint32_t layers,
                                          std::span<const engine::Ref<IDamageable>> excludedTargets);

/// The very same object is among the targets.
bool ContainsTarget(std::span<const engine::Ref<IDamageable>> targets, const IDamageable* candidate);

} // namespace game::combat::DamageableTargeting
