// A running world with the room's loot, made from fixtures/room_loot on the real
// bag and chest templates (linked from the game's content): the game and run
// managers, the pickups pool, the popups, three recipes of which one is
// unlocked, the task flow's recipe popup, and the bag and chest spawners over a
// rectangle of x -8..8, y -2..2 (clear of the cook). Bags and chests are open: the grinder is
// bought (two gold a bag, two bags at a room's start, one more every 2 s up to
// 3) and a room gets one chest and half a chance of a second. The first biome
// (three rooms, chest health 3, 0 and 4) drops chili from its bags; the
// second (one room) drops no spice.
#pragma once

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>
#include <support/data_folder.h>
#include <support/game_content.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/core/paths.h>
#include <engine/render/sorting_layer.h>
#include <engine/scene/scene_object.h>
#include <game/combat/player/player_manager.h>
#include <game/dungeon/loot/gem_chest_spawner.h>
#include <game/dungeon/loot/resource_bag_spawner.h>
#include <game/dungeon/pickups/pickups_manager.h>
#include <game/dungeon/pickups/resource_bag.h>
#include <game/dungeon/pickups/resource_drop.h>
#include <game/dungeon/room/exit_door_manager.h>
#include <game/flow/game_manager.h>
#include <game/flow/run_manager.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/model/inventory/player_inventory.h>
#include <game/model/items/item_union.h>
#include <game/model/items/resource.h>
#include <game/model/save/save_data_handler.h>
#include <game/model/stats/stat_type.h>

namespace room_loot_testing {

using game::dungeon::ResourceBag;

class RoomLootTest : public testing_support::WorldTest {
protected:
    RoomLootTest() {
        // The real templates draw in the game's own sorting layers.
        engine::ContentErrors layerErrors;
        engine::SortingLayers::Load(engine::Paths::ContentFolder() / "sorting_layers.yaml", layerErrors);
        EXPECT_TRUE(layerErrors.IsEmpty()) << layerErrors.Text();
        library = &game_testing::LoadGameContent(world, "tests/game/dungeon/fixtures/room_loot");
        save = library->FindAsset<game::model::SaveDataHandler>("save");
        save->Init();
        root = &engine::Instantiate(*library->FindTemplate("game"));
        game = root->FindChild("Managers")->GetComponent<game::flow::GameManager>();
        run = root->FindChild("Managers")->GetComponent<game::flow::RunManager>();
        bags = root->FindChild("Dungeon/Loot/Bags")->GetComponent<game::dungeon::ResourceBagSpawner>();
        chests = root->FindChild("Dungeon/Loot/Chests")->GetComponent<game::dungeon::GemChestSpawner>();
        gold = library->FindAsset<game::model::Resource>("resources/gold");
        gem = library->FindAsset<game::model::Resource>("resources/gem");
        chili = library->FindAsset<game::model::Resource>("resources/chili");
    }

    /// Starts a run and lets the fade and the dungeon come; the cook stands at (0, -3).
    void StartRun() {
        game->StartRound();
        Frames(40);
    }
    /// Walks the cook through the door into the next room.
    void NextRoom() {
        game::dungeon::ExitDoorManager::OnPlayerEnterDoor.Raise();
        Frames(60);
    }

    engine::SceneObject& Cook() const { return game::combat::PlayerManager::Instance()->Object(); }

    /// The bags handed out, in the lookup's order.
    std::vector<ResourceBag*> Bags() const {
        std::vector<ResourceBag*> found;
        for (const auto& entry : bags->Entries()) {
            if (ResourceBag* bag = entry.owner.TryGet()) found.push_back(bag);
        }
        return found;
    }
    /// The spawner's chests, in placement order.
    std::vector<engine::SceneObject*> Chests() const {
        std::vector<engine::SceneObject*> found;
        const engine::SceneObject& parent = chests->Object();
        for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
            if (!parent.Child(i).IsDestroyRequested()) found.push_back(&parent.Child(i));
        }
        return found;
    }
    /// The registered pickups of the resource, their amounts added up.
    static std::uint64_t Lying(const game::model::Resource* resource) {
        std::uint64_t total = 0;
        for (const auto& entry : game::dungeon::PickupsManager::Instance()->Entries()) {
            const auto* drop = dynamic_cast<const game::dungeon::ResourceDrop*>(entry.owner.TryGet());
            if (drop && drop->Resource() == resource) total += drop->Amount();
        }
        return total;
    }
    static std::uint64_t Banked(const game::model::Resource* resource) {
        return game::model::PlayerInventory::Instance()[game::model::ItemUnion(*resource)];
    }
    /// Moves a bag onto the cook, so that the next physics step meets them.
    void Touch(ResourceBag& bag) {
        bag.Transform().SetPosition(Cook().Transform().Position());
        Frames(3);
    }
    /// Adds to a stat of the effective stats, as a run buff would.
    static void RaiseStat(const char* path, float value) {
        game::flow::PlayerStatsManager::Instance()->ApplyRuntimeDelta(game::model::StatType(path), value);
    }
    static void RaiseStat(const char* path, std::int32_t value) {
        game::flow::PlayerStatsManager::Instance()->ApplyRuntimeDelta(game::model::StatType(path), value);
    }

    testing_support::TemporaryDataFolder data;
    engine::ContentLibrary* library = nullptr;
    game::model::SaveDataHandler* save = nullptr;
    engine::SceneObject* root = nullptr;
    game::flow::GameManager* game = nullptr;
    game::flow::RunManager* run = nullptr;
    game::dungeon::ResourceBagSpawner* bags = nullptr;
    game::dungeon::GemChestSpawner* chests = nullptr;
    const game::model::Resource* gold = nullptr;
    const game::model::Resource* gem = nullptr;
    const game::model::Resource* chili = nullptr;
};

} // namespace room_loot_testing
