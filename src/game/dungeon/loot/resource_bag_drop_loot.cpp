/*
 * Throws out loot when a resource bag is picked up, provided the seasoning station is unlocked. It
 * subscribes to the bag while enabled, and DropLoot then takes one of two ways: the authored drops
 * as they stand, or the first of them turned into the current biome's spice, scaled by the bag
 * stat and shown as a number.
 */
#include <algorithm>
#include <cstdint>
#include <limits>

#include <engine/content/schema.h>
#include <game/dungeon/loot/drop_loot.h>
#include <game/dungeon/loot/drop_loot_animation.h>
#include <game/dungeon/loot/resource_bag_drop_loot.h>
#include <game/dungeon/pickups/resource_bag.h>
#include <game/flow/biome_selection.h>
#include <game/flow/game_manager.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/model/biomes/biomes_collection.h>
#include <game/model/items/resource.h>
#include <game/ui/numbers/resource_number.h>

namespace game::dungeon {
namespace {

const model::Resource* CurrentBiomeSpice() {
    const flow::GameManager* game = flow::GameManager::Instance();
    const flow::BiomeSelection* selection = game ? game->BiomeSelection() : nullptr;
    const model::BiomesCollection* biomes = game ? game->TryGetBiomesConfig() : nullptr;
    if (!selection || !biomes) return nullptr;
    const std::int32_t index = selection->SelectedBiome();
    // An index outside the collection gives null, as a missing manager does, and the caller then
    // drops nothing.
    if (index < 0 || index >= biomes->Count()) return nullptr;
    return (*biomes)[index].spiceDrop.TryGet();
}

// The 64-bit product of these two types cannot overflow, and the result is clamped: 2,000,000,000
// times 3 becomes 2,147,483,647 instead of wrapping.
std::int32_t Multiplied(std::int32_t amount, std::uint32_t factor) {
    const std::int64_t product = static_cast<std::int64_t>(amount) * factor;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        product, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace

void ResourceBagDropLoot::Describe(engine::Schema<ResourceBagDropLoot>& schema) {
    schema.Field("resourceBag", &ResourceBagDropLoot::_resourceBag);
    schema.Field("_animation", &ResourceBagDropLoot::_animation);
    schema.Field("_launchDirection", &ResourceBagDropLoot::_launchDirection);
    schema.Field("_useCurrentBiomeSpiceDrop", &ResourceBagDropLoot::_useCurrentBiomeSpiceDrop);
    schema.Field("_drops", &ResourceBagDropLoot::_drops);
}

void ResourceBagDropLoot::OnEnable() {
    if (ResourceBag* bag = _resourceBag.TryGet()) {
        bag->OnPickUp().Add(this, &ResourceBagDropLoot::DropLoot);
        _subscribed = _resourceBag;
    }
}

void ResourceBagDropLoot::OnDisable() {
    if (ResourceBag* bag = _subscribed.TryGet()) bag->OnPickUp().Remove(this, &ResourceBagDropLoot::DropLoot);
    _subscribed.Reset();
}

void ResourceBagDropLoot::DropLoot(ResourceBag& /*bag*/) {
    const flow::PlayerStatsManager* stats = flow::PlayerStatsManager::Instance();
    // Stands before both ways, so a locked station holds back the authored drops too.
    if (!stats || !stats->Stats().cooking.IsSeasoningStationUnlocked()) return;
    const engine::Vector3 own = Transform().Position();
    const engine::Vector2 position(own.x, own.y);
    const DropLootAnimation* animation = _animation.TryGet();
    if (!_useCurrentBiomeSpiceDrop) {
        dungeon::DropLoot::Drop(_drops, animation, position, _launchDirection, false);
        return;
    }

    const model::Resource* spice = CurrentBiomeSpice();
    if (_drops.empty() || !spice) return;
    // A copy, so the authored profile keeps its own resource and amounts. Only the first entry is
    // used here; the others have no effect in spice mode.
    model::DropProfile drop = _drops.front();
    drop.resource = spice;
    const std::uint32_t perBag = stats->Stats().resourceBags.resourcesPerBag;
    // Factors 0 and 1 leave the amounts alone, so a stat of 0 does not empty the bag. Both ends
    // scale: 1 to 3 with 4 per bag becomes 4 to 12.
    if (perBag >= 2) {
        drop.amount.min = Multiplied(drop.amount.min, perBag);
        drop.amount.max = Multiplied(drop.amount.max, perBag);
    }
    std::uint64_t amount = 0;
    // A drop that fails or comes to 0 shows no number.
    if (!dungeon::DropLoot::TrySpawnDropProfile(drop, animation, position, amount, _launchDirection, false) ||
        amount == 0)
        return;
    if (ui::ResourceNumbersSpawner* numbers = ui::ResourceNumbersSpawner::Instance())
        numbers->ShowNumber(position, amount, spice->Icon(), engine::Color{1.f, 1.f, 1.f, 1.f});
}

} // namespace game::dungeon
