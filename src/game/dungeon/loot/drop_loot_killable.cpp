/*
 * Drops loot when the bound killable dies, optionally replacing one resource's authored amount
 * with a chest amount computed from biome and player stats. OnEnable and OnDisable keep the death
 * subscription paired. DropLoot then picks one of three paths: the authored drops as they are, the
 * drops with the new amount, or a compressed drop in which fewer pickups carry the same total.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include <engine/content/schema.h>
#include <engine/core/numeric.h>
#include <game/combat/damage/damage_interfaces.h>
#include <game/dungeon/loot/drop_loot.h>
#include <game/dungeon/loot/drop_loot_animation.h>
#include <game/dungeon/loot/drop_loot_killable.h>
#include <game/dungeon/pickups/pickups_manager.h>
#include <game/flow/run_manager.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/model/items/resource.h>

namespace game::dungeon {
namespace {

/// Above this amount a compressed drop is capped by `_maxCompressedVisualDrops`.
constexpr std::uint64_t LARGE_COMPRESSED_AMOUNT = 50;

std::uint64_t CeilDiv(std::uint64_t value, std::uint64_t divisor) {
    // Testing the remainder avoids the overflow that adding divisor - 1 first could cause. 11 by 5
    // gives 2 + 1 = 3; the divisor must not be 0.
    return value / divisor + (value % divisor != 0 ? 1 : 0);
}

} // namespace

void DropLootKillable::Describe(engine::Schema<DropLootKillable>& schema) {
    schema.Field("_killable", &DropLootKillable::_killable);
    schema.Field("_animation", &DropLootKillable::_animation);
    schema.Field("_launchDirection", &DropLootKillable::_launchDirection);
    schema.Field("_drops", &DropLootKillable::_drops);
    schema.Field("_overrideResourceAmountFromChestStats",
                 &DropLootKillable::_overrideResourceAmountFromChestStats);
    schema.Field("_overrideResource", &DropLootKillable::_overrideResource);
    schema.Field("_compressOverrideResourceVisualDrops",
                 &DropLootKillable::_compressOverrideResourceVisualDrops);
    schema.Field("_maxCompressedVisualDrops", &DropLootKillable::_maxCompressedVisualDrops).AtLeast(1);
    schema.Field("_compressedDropLaunchArc", &DropLootKillable::_compressedDropLaunchArc)
        .AtLeast(0.f)
        .AtMost(360.f);
    schema
        .Field("_compressedDropVisualScaleMultiplier",
               &DropLootKillable::_compressedDropVisualScaleMultiplier)
        .AtLeast(0.f);
}

void DropLootKillable::OnEnable() {
    if (combat::IKillable* killable = _killable.TryGet()) {
        killable->OnDeath().Add(this, &DropLootKillable::DropLoot);
        // Remembers which killable was subscribed to, so OnDisable removes the handler from that
        // same one even if _killable has changed since.
        _subscribed = _killable;
    }
}

void DropLootKillable::OnDisable() {
    if (combat::IKillable* killable = _subscribed.TryGet())
        killable->OnDeath().Remove(this, &DropLootKillable::DropLoot);
    _subscribed.Reset();
}

void DropLootKillable::DropLoot(combat::IKillable& /*killable*/) {
    const engine::Vector3 own = Transform().Position();
    const engine::Vector2 position(own.x, own.y);
    const DropLootAnimation* animation = _animation.TryGet();
    const model::Resource* overridden = _overrideResource.TryGet();
    if (!_overrideResourceAmountFromChestStats || !overridden) {
        dungeon::DropLoot::Drop(_drops, animation, position, _launchDirection, false);
        return;
    }

    // Works on a copy, so the authored profiles keep their own amounts for a later drop.
    std::vector<model::DropProfile> drops = _drops;
    const std::int32_t amount = GetCurrencyChestAmount();
    for (model::DropProfile& drop : drops) {
        // Both ends of the range get the same value, which fixes the amount; the profile's spawn
        // chance still applies when it is rolled.
        if (drop.resource == _overrideResource) drop.amount = {amount, amount};
    }
    if (!_compressOverrideResourceVisualDrops ||
        overridden->Type() != model::ResourceType::SecondaryCurrency) {
        dungeon::DropLoot::Drop(drops, animation, position, _launchDirection, false);
        return;
    }
    PickupsManager* manager = PickupsManager::Instance();
    // Without a manager an empty token lets the roll go ahead, and the spawn functions then log
    // the warning.
    const engine::CancellationToken token =
        manager ? manager->DestructionToken() : engine::CancellationToken();
    for (const model::DropProfile& drop : drops) {
        if (drop.resource != _overrideResource) {
            dungeon::DropLoot::Drop(drop, animation, position, _launchDirection, false);
            continue;
        }
        std::uint64_t spawnCount = 0;
        // Rolled here rather than inside Drop, because the pickup count must be worked out from
        // the final amount before spawning.
        if (!dungeon::DropLoot::TryResolveDropCount(token, drop, spawnCount)) continue;
        dungeon::DropLoot::TrySpawnResolvedResource(
            overridden, spawnCount, animation, position, GetCompressedVisualPickupCount(spawnCount),
            _launchDirection, _compressedDropLaunchArc, false, _compressedDropVisualScaleMultiplier);
    }
}

std::int32_t DropLootKillable::GetCurrencyChestAmount() {
    const flow::RunManager* run = flow::RunManager::Instance();
    const int biome = run ? run->SelectedBiomeIndexAtRunStart() : 0;
    const flow::PlayerStatsManager* stats = flow::PlayerStatsManager::Instance();
    const float bonus = stats ? stats->Stats().chests.currencyPerChestBonusPercent : 0.f;
    // Ten times more for each biome, then the bonus as a fraction: biome 2 with 0.25 gives 100 *
    // 1.25 = 125. Without a run or stats the result is 1.
    const float amount = std::pow(10.f, static_cast<float>(std::max(0, biome))) * (1.f + bonus);
    // Fractions are rounded down, so biome 0 with a bonus of 0.25 still gives 1. A bonus below -1
    // would make the amount negative, and it ends as 0.
    return std::max(0, engine::SaturatingToInt(std::floor(amount)));
}

std::int32_t DropLootKillable::GetCompressedVisualPickupCount(std::uint64_t totalAmount) const {
    std::uint64_t count = totalAmount;
    // Up to 5 units keep one pickup each. From there 6 units make 3 pickups, 10 make 5, 11 make 3
    // and 50 make 10. Above 50 it is one per ten units, rounded up, but no more than the
    // configured maximum: 120 units make 12, or 8 if the maximum is 8.
    if (totalAmount > LARGE_COMPRESSED_AMOUNT) {
        count = std::min<std::uint64_t>(static_cast<std::uint64_t>(std::max(1, _maxCompressedVisualDrops)),
                                        CeilDiv(totalAmount, 10));
    } else if (totalAmount > 10) {
        count = CeilDiv(totalAmount, 5);
    } else if (totalAmount >= 6) {
        count = CeilDiv(totalAmount, 2);
    }
    return static_cast<std::int32_t>(
        std::min<std::uint64_t>(count, std::numeric_limits<std::int32_t>::max()));
}

} // namespace game::dungeon
