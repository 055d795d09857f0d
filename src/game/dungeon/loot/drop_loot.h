// DropLoot: turns what something drops into pickups lying in the room. Each
// drop profile is rolled (its chance, then a whole amount; ingredients gain the
// room's extra-drop chance), the amount is shared among a number of pickups
// taken from the pickups pool, and each is thrown out from the source by the
// launch description (DropLootAnimation).
//
//   DropLoot::Drop(data.Drops(), _animation.TryGet(), position, 90.f, false);
//
// The amount is never lost: the pickups of one drop add up to it (the first
// ones carry one more when it does not divide). Ingredient pickups thin out as
// the room fills: with more than 10 free ones lying about, a drop makes at most
// 20 pickups, down to one above 100. A "fake" drop is purely visual: its
// pickups carry 0 and are never thinned or clamped.
//
// Without a pickups manager in the scene every drop logs a warning and spawns
// nothing. Launches still running when the manager goes simply stop.
#pragma once

#include <cstdint>
#include <limits>
#include <span>

#include <engine/core/math_types.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>
#include <foundation/pooling/pool_handle.h>
#include <game/model/items/drop_profile.h>

namespace game::model {
class Resource;
}

namespace game::dungeon {

class DropLootAnimation;
class ResourceDrop;

namespace DropLoot {

using DropProfile = model::DropProfile;
using PoolHandle = foundation::PoolHandle<ResourceDrop>;

/// The ingredient density cap when the room is nearly empty.
inline constexpr std::int32_t NO_CAP = std::numeric_limits<std::int32_t>::max();

/// Rolls one profile into `spawnCount` units; true when at least one drops.
bool TryResolveDropCount(engine::CancellationToken cancellationToken, const DropProfile& drop,
                         std::uint64_t& spawnCount);
/// The whole part of the chance, plus one with the probability of its fraction (below 0: 0).
std::int32_t RollChance(float normalizedChance);

/// Rolls and spawns one profile, one pickup per unit (thinned for ingredients, no border
/// clamp); `spawnCount` is the rolled amount. False without a pickups manager.
bool TrySpawnDropProfile(const DropProfile& drop, const DropLootAnimation* animation,
                         engine::Vector2 spawnPosition, std::uint64_t& spawnCount, float launchDirection,
                         bool isFake);
bool TrySpawnDropProfile(const PoolHandle& pool, const DropLootAnimation* animation,
                         engine::CancellationToken cancellationToken, const DropProfile& drop,
                         engine::Vector2 spawnPosition, float launchDirection, bool isFake);

void Drop(const DropProfile& drop, const DropLootAnimation* animation, engine::Vector2 spawnPosition,
          float launchDirection, bool isFake = false);
/// Each profile in order.
void Drop(std::span<const DropProfile> drops, const DropLootAnimation* animation,
          engine::Vector2 spawnPosition, float launchDirection, bool isFake = false);
/// Each profile in order, all thrown the same way; ingredients land inside the room's border.
void DropEnemyIngredientDrops(std::span<const DropProfile> drops, const DropLootAnimation* animation,
                              engine::Vector2 spawnPosition, float launchDirection);

/// Spawns an amount already decided as `visualSpawnCount` pickups (0: one a unit), spread over
/// `launchArc` degrees (0: all the same way; 360: evenly round from a random start). False,
/// silently, for no amount or no resource; false with a warning without a pickups manager.
bool TrySpawnResolvedResource(const model::Resource* resource, std::uint64_t totalAmount,
                              const DropLootAnimation* animation, engine::Vector2 spawnPosition,
                              std::int32_t visualSpawnCount, float launchDirection, float launchArc,
                              bool isFake, float visualScaleMultiplier);
void SpawnResolvedDrop(const PoolHandle& pool, const DropLootAnimation* animation,
                       engine::CancellationToken cancellationToken, const model::Resource* resource,
                       std::uint64_t spawnCount, engine::Vector2 spawnPosition, float launchDirection,
                       bool isFake);
/// The common step: how many pickups, what each carries, which way each goes.
void SpawnResolvedResource(const PoolHandle& pool, const DropLootAnimation* animation,
                           engine::CancellationToken cancellationToken, const model::Resource* resource,
                           std::uint64_t totalAmount, engine::Vector2 spawnPosition, float launchDirection,
                           std::int32_t visualSpawnCount, float launchArc, bool isFake,
                           bool constrainIngredientDropsToLevelBorder, float visualScaleMultiplier);

/// How many pickups show the amount.
std::int32_t GetVisualPickupCount(const model::Resource* resource, std::uint64_t totalAmount,
                                  std::int32_t requestedVisualSpawnCount, bool isFake);
/// The most pickups one ingredient drop makes now; NO_CAP while the room is nearly empty.
std::int32_t GetIngredientVisualPickupDensityCap();
/// Ingredient pickups lying free in the room.
std::int32_t CountActiveIngredientPickups();

/// Places and launches one pickup; ends with its launch.
engine::Task<> SpawnPickupSingle(PoolHandle pool, engine::Ref<const DropLootAnimation> animation,
                                 engine::Ref<const model::Resource> resource, std::uint64_t amount,
                                 engine::CancellationToken cancellationToken, engine::Vector2 spawnPosition,
                                 float launchDirection, bool isFake,
                                 bool constrainIngredientDropToLevelBorder, float visualScaleMultiplier);

/// The point moved inside the room's border; unchanged without one.
engine::Vector2 ClampDropLandingPositionToLevelBorder(engine::Vector2 landingPosition);

} // namespace DropLoot
} // namespace game::dungeon
