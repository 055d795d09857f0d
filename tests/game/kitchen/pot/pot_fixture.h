// A running world with the pot's fixture (fixtures/pot): stats with every cooking rate at 1, the
// recipes soup (2 A + 1 B), stew (2 B), roast (3 A + 2 B) and pie (1 A, worth 30), the item pool,
// a pot whose tower stands on a table, and its deposit zone with its binder. The save is fresh.
#pragma once

#include <string>

#include <gtest/gtest.h>
#include <support/data_folder.h>
#include <support/game_content.h>
#include <support/stat_setter.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/kitchen/pot/cooker.h>
#include <game/kitchen/pot/cooker_interaction_binder.h>
#include <game/model/inventory/inventory_management.h>
#include <game/model/items/recipe.h>
#include <game/model/items/resource.h>
#include <game/model/save/save_data_handler.h>
#include <game/model/stats/stat_type.h>
#include <game/model/stats/stats_extensions.h>

namespace pot_test {

class PotTest : public testing_support::WorldTest {
protected:
    PotTest()
        : library(game_testing::LoadGameContent(world, "tests/game/kitchen/pot/fixtures/pot")) {
        save = library.FindAsset<game::model::SaveDataHandler>("save");
        save->Init();
    }

    /// Makes the kitchen; `unlocked` is the save's latest unlocked recipe index before the pot starts.
    void MakeKitchen(int unlocked = 0) {
        save->data.latestUnlockedRecipeIndex = unlocked;
        kitchen = &engine::Instantiate(*library.FindTemplate("kitchen"));
        stats = kitchen->FindChild("Stats")->GetComponent<game::flow::PlayerStatsManager>();
        pot = kitchen->FindChild("Pot")->GetComponent<game::kitchen::Cooker>();
        binder = kitchen->FindChild("Deposit")->GetComponent<game::kitchen::CookerInteractionBinder>();
        Frames(2); // the start-up request adopts its recipe and starts the loop
    }

    const game::model::Recipe& Recipe(const char* name) const {
        return *library.FindAsset<game::model::Recipe>(std::string("recipes/") + name);
    }
    const game::model::Resource& A() const {
        return *library.FindAsset<game::model::Resource>("resources/a");
    }
    const game::model::Resource& B() const {
        return *library.FindAsset<game::model::Resource>("resources/b");
    }

    std::uint64_t InPot(const game::model::Resource& r) const {
        return pot->Input()[game::model::ItemUnion(r)];
    }
    void Bank(const game::model::Resource& r, std::uint64_t count) {
        save->data.resources.Set(game::model::ItemUnion(r), count);
    }
    std::uint64_t InBank(const game::model::Resource& r) const {
        return save->data.resources[game::model::ItemUnion(r)];
    }

    void SetStat(const char* path, float value) {
        testing_support::SetStat(*stats, path, static_cast<double>(value));
    }

    testing_support::TemporaryDataFolder data;
    engine::ContentLibrary& library;
    game::model::SaveDataHandler* save = nullptr;
    engine::SceneObject* kitchen = nullptr;
    game::flow::PlayerStatsManager* stats = nullptr;
    game::kitchen::Cooker* pot = nullptr;
    game::kitchen::CookerInteractionBinder* binder = nullptr;
};

} // namespace pot_test
