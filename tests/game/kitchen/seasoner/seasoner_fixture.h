// A running world with the game's types and a small kitchen (fixtures): the
// stat manager (station unlocked, seasoning rate 1, no extra chance, tier
// values x2 and x3, five dishes in the arms), a fresh save whose bank starts
// empty, the spices pepper and salt, and four recipes, each with its own icon:
// soup (10, level 1, pepper), stew (10, level 2, pepper), roast (12, level 1,
// salt) and bread (30, no spice), each seasoned for 1 s. Templates: a bare
// station, a shown one (its look, slots and zones), the item pool, the cook's
// arms, the recipe list and the station's unlock look.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/stat_setter.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/engine_types.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/game_types.h>
#include <game/model/inventory/player_inventory.h>
#include <game/model/items/recipe.h>
#include <game/model/model_types.h>
#include <game/model/save/save_data_handler.h>
#include <game/model/stats/stat_type.h>
#include <game/model/stats/stats_extensions.h>

namespace seasoner_test {

class SeasonerTest : public testing_support::WorldTest {
protected:
    SeasonerTest() {
        engine::ContentRegistry registry;
        engine::RegisterEngineTypes(registry);
        game::model::RegisterModelTypes(registry);
        game::RegisterGameTypes(registry);
        library = &engine::ContentLibrary::Install(world, std::move(registry));
        const engine::ContentErrors errors =
            library->Load(testing_support::SourceFolder("tests/game/kitchen/seasoner/fixtures"));
        EXPECT_EQ(errors.Count(), 0u) << errors.Text();
        game::model::SaveDataHandler::Instance()->Init();
        stats = Spawn("stats").GetComponent<game::flow::PlayerStatsManager>();
    }

    engine::SceneObject& Spawn(std::string_view name) {
        const engine::Template* found = library->FindTemplate(name);
        if (!found)
            throw std::runtime_error("The seasoner fixture has no template " + std::string(name) + ".");
        return engine::Instantiate(*found);
    }

    template <class T>
    const T& Asset(std::string_view name) const {
        const T* asset = library->FindAsset<T>(name);
        if (!asset) throw std::runtime_error("The seasoner fixture has no " + std::string(name) + ".");
        return *asset;
    }
    const game::model::Resource& Pepper() const { return Asset<game::model::Resource>("resources/pepper"); }
    const game::model::Resource& Salt() const { return Asset<game::model::Resource>("resources/salt"); }
    const game::model::Recipe& Soup() const { return Asset<game::model::Recipe>("recipes/soup"); }
    const game::model::Recipe& Stew() const { return Asset<game::model::Recipe>("recipes/stew"); }
    const game::model::Recipe& Roast() const { return Asset<game::model::Recipe>("recipes/roast"); }
    const game::model::Recipe& Bread() const { return Asset<game::model::Recipe>("recipes/bread"); }

    static game::model::ResourceBank& Bank() { return game::model::PlayerInventory::Instance(); }
    static std::uint64_t Held(const game::model::Resource& resource) {
        return Bank()[game::model::ItemUnion(resource)];
    }
    static void Give(const game::model::Resource& resource, std::uint64_t count) {
        Bank().Set(game::model::ItemUnion(resource), Held(resource) + count);
    }

    /// Sets a stat of the effective stats, raising the change.
    void SetStat(const char* path, float value) {
        testing_support::SetStat(*stats, path, static_cast<double>(value));
    }

    engine::ContentLibrary* library = nullptr;
    game::flow::PlayerStatsManager* stats = nullptr;
};

} // namespace seasoner_test
