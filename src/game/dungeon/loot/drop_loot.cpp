/*
 * Turns drop profiles into launched pickups in three stages: a roll fixes the number of units, a
 * split decides how many pickups carry them and which way each goes, and one coroutine per pickup
 * places and launches it. The entry points differ in who supplies the pool and token, and in
 * whether the amount is still to be rolled; they all meet in SpawnResolvedResource. PickupsManager
 * is the shared state: it gives the pool, the cancellation token and the entries counted for
 * thinning. Rolling has to come before splitting, which takes the amount as final.
 */
#include <algorithm>
#include <cmath>

#include <engine/core/log.h>
#include <engine/core/numeric.h>
#include <engine/core/random.h>
#include <engine/scene/scene_object.h>
#include <foundation/random/random_extensions.h>
#include <game/combat/buffs/golden_slime_boosts_manager.h>
#include <game/dungeon/loot/drop_loot.h>
#include <game/dungeon/loot/drop_loot_animation.h>
#include <game/dungeon/pickups/pickups_manager.h>
#include <game/dungeon/pickups/resource_drop.h>
#include <game/dungeon/room/level_border.h>
#include <game/flow/run_manager.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/model/items/resource.h>

namespace game::dungeon::DropLoot {
namespace {

constexpr const char* NO_MANAGER = "DropLoot skipped because no PickupsManager instance is available.";
constexpr const char* NO_RESOURCE =
    "DropLoot skipped a drop profile because its resource reference is missing.";

bool IsIngredient(const model::Resource* resource) {
    return resource && resource->Type() == model::ResourceType::Ingredient;
}

/// The extra units an ingredient drop gains: the room's chance and the golden slimes' boost.
std::uint64_t IngredientBonus() {
    // Each missing manager counts as zero, so a drop still resolves in a scene without them.
    const flow::PlayerStatsManager* stats = flow::PlayerStatsManager::Instance();
    const float perDrop = stats ? stats->Stats().level.extraIngredientDropChange : 0.f;
    const float perRoom = stats ? stats->Stats().level.extraIngredientDropChancePerRoom : 0.f;
    const flow::RunManager* run = flow::RunManager::Instance();
    const int room = run ? run->GetCurrentLevelIndexBaseOf1() : 0;
    const combat::GoldenSlimeBoostsManager* slime = combat::GoldenSlimeBoostsManager::Instance();
    const std::uint64_t slimeBoost = slime ? slime->ingredientDropBoostAmount() : 0;
    // The chance grows with the room number: 0.2 per drop and 0.05 per room make 0.5 in room 6, so
    // one extra unit about half the time. The slime boost is added after the roll and does not
    // depend on it.
    return static_cast<std::uint64_t>(RollChance(perDrop + perRoom * static_cast<float>(room))) + slimeBoost;
}

} // namespace

bool TryResolveDropCount(engine::CancellationToken cancellationToken, const DropProfile& drop,
                         std::uint64_t& spawnCount) {
    // Cleared first, so that every false return leaves 0 in the caller's variable.
    spawnCount = 0;
    // The roll comes first, so that a cancelled drop draws as many numbers as any other.
    if (!foundation::RandomExtensions::TryRoll(drop.spawnChance) ||
        cancellationToken.IsCancellationRequested())
        return false;
    const model::Resource* resource = drop.resource.TryGet();
    if (!resource) {
        engine::Log::Warning(NO_RESOURCE);
        return false;
    }
    // A range authored below 0 drops nothing rather than wrapping round to a huge count.
    spawnCount =
        static_cast<std::uint64_t>(std::max(0, engine::Random::Range(drop.amount.min, drop.amount.max)));
    // Added after the range roll, so an ingredient whose range gave 0 can still drop: 0 + 1 makes
    // one unit.
    if (IsIngredient(resource)) spawnCount += IngredientBonus();
    return spawnCount != 0;
}

// One draw serves chances above 1 too. For 2.3 the whole part gives 2, and the draw adds one more
// when it falls below the fraction 0.3. The number is drawn even for a chance of 0, so the count
// of draws does not depend on the chance.
std::int32_t RollChance(float normalizedChance) {
    const float u = engine::Random::Value();
    const float chance = std::max(0.f, normalizedChance);
    const float whole = std::floor(chance);
    return engine::SaturatingToInt(whole) + (u < chance - whole ? 1 : 0);
}

bool TrySpawnDropProfile(const DropProfile& drop, const DropLootAnimation* animation,
                         engine::Vector2 spawnPosition, std::uint64_t& spawnCount, float launchDirection,
                         bool isFake) {
    // Cleared here as well, because the exit for a missing manager returns before
    // TryResolveDropCount could do it.
    spawnCount = 0;
    PickupsManager* manager = PickupsManager::Instance();
    if (!manager) {
        engine::Log::Warning(NO_MANAGER);
        return false;
    }
    const engine::CancellationToken token = manager->DestructionToken();
    if (!TryResolveDropCount(token, drop, spawnCount)) return false;
    SpawnResolvedDrop(manager->GetResourceDropPool(), animation, token, drop.resource.TryGet(), spawnCount,
                      spawnPosition, launchDirection, isFake);
    return true;
}

// The caller supplies pool and token, so a loop over many profiles looks the manager up once. The
// rolled amount stays local to this overload.
bool TrySpawnDropProfile(const PoolHandle& pool, const DropLootAnimation* animation,
                         engine::CancellationToken cancellationToken, const DropProfile& drop,
                         engine::Vector2 spawnPosition, float launchDirection, bool isFake) {
    std::uint64_t spawnCount = 0;
    if (!TryResolveDropCount(cancellationToken, drop, spawnCount)) return false;
    SpawnResolvedDrop(pool, animation, cancellationToken, drop.resource.TryGet(), spawnCount, spawnPosition,
                      launchDirection, isFake);
    return true;
}

void Drop(const DropProfile& drop, const DropLootAnimation* animation, engine::Vector2 spawnPosition,
          float launchDirection, bool isFake) {
    std::uint64_t spawnCount = 0;
    TrySpawnDropProfile(drop, animation, spawnPosition, spawnCount, launchDirection, isFake);
}

void Drop(std::span<const DropProfile> drops, const DropLootAnimation* animation,
          engine::Vector2 spawnPosition, float launchDirection, bool isFake) {
    // Checked once for the whole list: a missing manager gives one warning, not one per profile,
    // and no random number is drawn.
    PickupsManager* manager = PickupsManager::Instance();
    if (!manager) {
        engine::Log::Warning(NO_MANAGER);
        return;
    }
    const PoolHandle pool = manager->GetResourceDropPool();
    const engine::CancellationToken token = manager->DestructionToken();
    for (const DropProfile& drop : drops)
        TrySpawnDropProfile(pool, animation, token, drop, spawnPosition, launchDirection, isFake);
}

// Every profile is spawned whatever its resource kind; the border flag takes effect for
// ingredients alone, since SpawnPickupSingle tests the type again. It calls SpawnResolvedResource
// directly because SpawnResolvedDrop passes false for that flag.
void DropEnemyIngredientDrops(std::span<const DropProfile> drops, const DropLootAnimation* animation,
                              engine::Vector2 spawnPosition, float launchDirection) {
    PickupsManager* manager = PickupsManager::Instance();
    if (!manager) {
        engine::Log::Warning(NO_MANAGER);
        return;
    }
    const PoolHandle pool = manager->GetResourceDropPool();
    const engine::CancellationToken token = manager->DestructionToken();
    for (const DropProfile& drop : drops) {
        std::uint64_t spawnCount = 0;
        if (!TryResolveDropCount(token, drop, spawnCount)) continue;
        SpawnResolvedResource(pool, animation, token, drop.resource.TryGet(), spawnCount, spawnPosition,
                              launchDirection, 0, 0.f, false, true, 1.f);
    }
}

bool TrySpawnResolvedResource(const model::Resource* resource, std::uint64_t totalAmount,
                              const DropLootAnimation* animation, engine::Vector2 spawnPosition,
                              std::int32_t visualSpawnCount, float launchDirection, float launchArc,
                              bool isFake, float visualScaleMultiplier) {
    if (totalAmount == 0 || !resource) return false;
    PickupsManager* manager = PickupsManager::Instance();
    if (!manager) {
        engine::Log::Warning(NO_MANAGER);
        return false;
    }
    // Nothing is rolled on this path, so neither a drop chance nor the ingredient bonus changes
    // totalAmount.
    SpawnResolvedResource(manager->GetResourceDropPool(), animation, manager->DestructionToken(), resource,
                          totalAmount, spawnPosition, launchDirection, visualSpawnCount, launchArc, isFake,
                          false, visualScaleMultiplier);
    return true;
}

void SpawnResolvedDrop(const PoolHandle& pool, const DropLootAnimation* animation,
                       engine::CancellationToken cancellationToken, const model::Resource* resource,
                       std::uint64_t spawnCount, engine::Vector2 spawnPosition, float launchDirection,
                       bool isFake) {
    SpawnResolvedResource(pool, animation, cancellationToken, resource, spawnCount, spawnPosition,
                          launchDirection, 0, 0.f, isFake, false, 1.f);
}

void SpawnResolvedResource(const PoolHandle& pool, const DropLootAnimation* animation,
                           engine::CancellationToken cancellationToken, const model::Resource* resource,
                           std::uint64_t totalAmount, engine::Vector2 spawnPosition, float launchDirection,
                           std::int32_t visualSpawnCount, float launchArc, bool isFake,
                           bool constrainIngredientDropsToLevelBorder, float visualScaleMultiplier) {
    // Decided before the first pickup of this drop is placed, so thinning does not count the
    // drop's own pickups.
    const std::int32_t count = GetVisualPickupCount(resource, totalAmount, visualSpawnCount, isFake);
    // This exit also keeps n above zero for the division below.
    if (count < 1) return;
    const auto n = static_cast<std::uint64_t>(count);
    const std::uint64_t share = totalAmount / n;
    // The remainder is handed out one unit at a time to the first pickups: 10 units over 4 pickups
    // give a share of 2 and a remainder of 2, so they carry 3, 3, 2 and 2.
    const std::uint64_t withExtra = totalAmount - n * share;

    const float arc = std::min(launchArc, 360.f);
    // A zero or negative arc, or a single pickup, falls back to launchDirection unchanged. Arcs
    // above 360 count as a full circle.
    const bool spread = launchArc >= 0.f && arc > 0.f && count != 1;
    const float step = spread ? arc / static_cast<float>(count) : 0.f;
    const bool fullCircle = arc >= 360.f;
    // A partial arc is centred on launchDirection: 90 degrees around direction 90 with three
    // pickups gives a step of 30 and a start of 45.
    const float start = !spread      ? launchDirection
                        : fullCircle ? engine::Random::Range(0.f, 360.f)
                                     : launchDirection - arc / 2.f;

    for (std::int32_t i = 0; i < count; ++i) {
        const auto index = static_cast<float>(i);
        // The half step puts each pickup in the middle of its slice, here 60, 90 and 120. A full
        // circle needs none, as its start is random: four pickups starting at 20 go to 20, 110,
        // 200 and 290.
        const float direction = !spread      ? launchDirection
                                : fullCircle ? start + step * index
                                             : start + step * (index + 0.5f);
        const std::uint64_t amount = share + (static_cast<std::uint64_t>(i) < withExtra ? 1 : 0);
        SpawnPickupSingle(pool, animation, resource, amount, cancellationToken, spawnPosition, direction,
                          isFake, constrainIngredientDropsToLevelBorder, visualScaleMultiplier)
            .Forget();
    }
}

std::int32_t GetVisualPickupCount(const model::Resource* resource, std::uint64_t totalAmount,
                                  std::int32_t requestedVisualSpawnCount, bool isFake) {
    if (totalAmount == 0) return 0;
    const std::uint64_t limit =
        std::min<std::uint64_t>(totalAmount, std::numeric_limits<std::int32_t>::max());
    const std::int32_t oneEach = static_cast<std::int32_t>(limit);
    // A request of 0 or less, or one above the amount, becomes one pickup per unit, so no real
    // pickup is left with nothing to carry.
    const std::int32_t count = requestedVisualSpawnCount > 0 && requestedVisualSpawnCount < oneEach
                                   ? requestedVisualSpawnCount
                                   : oneEach;
    if (isFake || !IsIngredient(resource)) return count;
    // Thinning changes the number of pickups, not the amount: 40 units with 30 free ingredient
    // pickups about give 10 pickups of 4 units each.
    return std::max(1, std::min(count, GetIngredientVisualPickupDensityCap()));
}

// The count is taken afresh on each call. The bounds are inclusive: 10 free pickups mean no cap,
// 11 give 20, 50 give 5 and 100 give 1.
std::int32_t GetIngredientVisualPickupDensityCap() {
    const std::int32_t free = CountActiveIngredientPickups();
    if (free <= 10) return NO_CAP;
    if (free <= 24) return 20;
    if (free <= 49) return 10;
    if (free <= 74) return 5;
    if (free <= 99) return 3;
    return 1;
}

std::int32_t CountActiveIngredientPickups() {
    const PickupsManager* manager = PickupsManager::Instance();
    // Zero reads as an empty room, which makes the density cap NO_CAP.
    if (!manager) return 0;
    std::int32_t count = 0;
    for (const PickupsManager::Entry& entry : manager->Entries()) {
        // Entries of another kind fail the cast and are passed over; inactive pickups and those
        // already grabbed do not crowd the room either.
        const auto* drop = dynamic_cast<const ResourceDrop*>(entry.owner.TryGet());
        if (drop && drop->Object().ActiveInHierarchy() && !drop->Grabbed() && IsIngredient(drop->Resource()))
            ++count;
    }
    return count;
}

// The parameters are taken by value because SpawnResolvedResource forgets the task and returns
// while flights may still run. A reference parameter could dangle once the coroutine resumes after
// its co_await.
engine::Task<> SpawnPickupSingle(PoolHandle pool, engine::Ref<const DropLootAnimation> animation,
                                 engine::Ref<const model::Resource> resource, std::uint64_t amount,
                                 engine::CancellationToken cancellationToken, engine::Vector2 spawnPosition,
                                 float launchDirection, bool isFake,
                                 bool constrainIngredientDropToLevelBorder, float visualScaleMultiplier) {
    if (!pool.IsValid()) co_return;
    ResourceDrop* pickup = PickupsManagerExtensions::GetSafe(pool);
    if (!pickup) co_return;
    // The pickup comes from a pool, so scale, resource, amount and position are all set before
    // launch rather than relying on what an earlier use left.
    pickup->SetVisualScaleMultiplier(std::max(0.f, visualScaleMultiplier));
    pickup->SetResource(resource.TryGet());
    pickup->SetAmount(isFake ? 0 : amount);
    pickup->Transform().SetPositionAndRotation(engine::Vector3(spawnPosition, 0.f),
                                               engine::Quaternion(1.f, 0.f, 0.f, 0.f));
    // Without an animation the pickup is already complete and simply stays at spawnPosition.
    const DropLootAnimation* launch = animation.TryGet();
    if (!launch) co_return;
    const LandingConstraint constraint =
        constrainIngredientDropToLevelBorder && !isFake && IsIngredient(resource.TryGet())
            ? &ClampDropLandingPositionToLevelBorder
            : nullptr;
    const engine::TweenHandle flight =
        DropLootAnimationExtensions::Run(launch->Launch(), engine::Ref<engine::SceneObject>(pickup->Object()),
                                         spawnPosition, launchDirection, constraint);
    // A launch cut short by the manager's end leaves the pickup where it stands.
    co_await flight.Await(cancellationToken);
}

engine::Vector2 ClampDropLandingPositionToLevelBorder(engine::Vector2 landingPosition) {
    const LevelBorder* border = LevelBorder::Instance();
    if (!border) return landingPosition;
    // With x = -8 and width 16, a landing at x = 10 moves to 8 and one at 3 stays. The upper edge
    // is applied last, so it wins if the size is negative.
    const engine::Rect rect = border->Border();
    // min of max rather than clamp: a border authored with a negative size must not be undefined.
    return {std::min(std::max(landingPosition.x, rect.x), rect.x + rect.width),
            std::min(std::max(landingPosition.y, rect.y), rect.y + rect.height)};
}

} // namespace game::dungeon::DropLoot
