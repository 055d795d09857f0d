// A running world with the game scene's flow and the loot's managers, made
// from fixtures/loot: the game and run managers, three biomes, the pickups
// pool, the pot point at (0, 8), the room's border (x -10..10, y -5..5, shown
// during a run), three resources (an ingredient, a secondary currency and
// gold), a straight launch of 3 units, a slime, two bosses, a gem chest and a
// cook with only its collector (pickup range 2).
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>
#include <support/data_folder.h>
#include <support/fixtures.h>
#include <support/game_content.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/engine_types.h>
#include <engine/scene/scene_object.h>
#include <game/combat/player/player_manager.h>
#include <game/dungeon/loot/drop_loot_animation.h>
#include <game/dungeon/pickups/pickups_manager.h>
#include <game/dungeon/pickups/player_pickup_manager.h>
#include <game/dungeon/pickups/resource_drop.h>
#include <game/flow/game_manager.h>
#include <game/flow/run_manager.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/game_types.h>
#include <game/model/inventory/player_inventory.h>
#include <game/model/items/item_union.h>
#include <game/model/items/resource.h>
#include <game/model/model_types.h>
#include <game/model/save/save_data_handler.h>
#include <game/model/stats/stat_type.h>

namespace loot_testing {

using game::dungeon::ResourceDrop;
using Pickups = std::vector<ResourceDrop*>;

class LootTest : public testing_support::WorldTest {
protected:
    LootTest() {
        library = &game_testing::LoadGameContent(world, "tests/game/dungeon/fixtures/loot");
        library->FindAsset<game::model::SaveDataHandler>("save")->Init();
        root = &engine::Instantiate(*library->FindTemplate("game"));
        game = root->FindChild("Managers")->GetComponent<game::flow::GameManager>();
        run = root->FindChild("Managers")->GetComponent<game::flow::RunManager>();
        pickups = game::dungeon::PickupsManager::Instance();
        tomato = library->FindAsset<game::model::Resource>("resources/tomato");
        gem = library->FindAsset<game::model::Resource>("resources/gem");
        coin = library->FindAsset<game::model::Resource>("resources/coin");
        launch = library->FindAsset<game::dungeon::DropLootAnimation>("launch");
    }

    /// Starts a run and lets the fade and the dungeon come; the cook stands at (0, -3).
    void StartRun() {
        game->StartRound();
        Frames(40);
    }

    game::dungeon::PlayerPickupManager& Collector() const {
        return *game::combat::PlayerManager::Instance()
                    ->Object()
                    .GetComponentInChildren<game::dungeon::PlayerPickupManager>();
    }

    /// A pickup from the pool, lying at the point.
    ResourceDrop& Place(const game::model::Resource* resource, std::uint64_t amount,
                        engine::Vector2 at) const {
        ResourceDrop& pickup =
            *game::dungeon::PickupsManagerExtensions::GetSafe(pickups->GetResourceDropPool());
        pickup.SetResource(resource);
        pickup.SetAmount(amount);
        pickup.Transform().SetPosition(engine::Vector3(at, 0.f));
        return pickup;
    }

    /// The registered pickups, in the lookup's order.
    Pickups Registered() const {
        Pickups found;
        for (const auto& entry : pickups->Entries()) {
            if (auto* drop = dynamic_cast<ResourceDrop*>(entry.owner.TryGet())) found.push_back(drop);
        }
        return found;
    }
    /// The registered pickups that were not in `before`.
    Pickups Added(const Pickups& before) const {
        Pickups added;
        for (ResourceDrop* drop : Registered()) {
            if (std::find(before.begin(), before.end(), drop) == before.end()) added.push_back(drop);
        }
        return added;
    }
    static std::vector<std::uint64_t> Amounts(const Pickups& drops) {
        std::vector<std::uint64_t> amounts;
        for (const ResourceDrop* drop : drops)
            amounts.push_back(drop->Amount());
        return amounts;
    }

    static std::uint64_t Banked(const game::model::Resource* resource) {
        return game::model::PlayerInventory::Instance()[game::model::ItemUnion(*resource)];
    }
    /// Adds to a stat of the effective stats, as a run buff would.
    static void RaiseStat(const char* path, float value) {
        game::flow::PlayerStatsManager& stats = *game::flow::PlayerStatsManager::Instance();
        stats.ApplyRuntimeDelta(game::model::StatType(path), value);
    }

    testing_support::TemporaryDataFolder data;
    engine::ContentLibrary* library = nullptr;
    engine::SceneObject* root = nullptr;
    game::flow::GameManager* game = nullptr;
    game::flow::RunManager* run = nullptr;
    game::dungeon::PickupsManager* pickups = nullptr;
    const game::model::Resource* tomato = nullptr;
    const game::model::Resource* gem = nullptr;
    const game::model::Resource* coin = nullptr;
    const game::dungeon::DropLootAnimation* launch = nullptr;
};

} // namespace loot_testing
