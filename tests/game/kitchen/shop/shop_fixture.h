// A running world with the shop's fixture content: effective stats (a selling
// combo of 4, every multiplier 1), a bank, a gold currency and two dishes.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <support/game_content.h>
#include <support/stat_setter.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/scene/scene_object.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/model/inventory/player_inventory.h>
#include <game/model/items/item_union.h>
#include <game/model/items/recipe.h>
#include <game/model/items/resource.h>
#include <game/model/stats/stat_type.h>
#include <game/model/stats/stats_extensions.h>

namespace shop_test {

class ShopTest : public testing_support::WorldTest {
protected:
    // The library is bound in the initializer list because Spawn, called in the body, looks its
    // templates up there.
    ShopTest()
        : library(game_testing::LoadGameContent(world, "tests/game/kitchen/shop/fixtures/shop")) {
        stats = Spawn("stats").GetComponent<game::flow::PlayerStatsManager>();
    }

    engine::SceneObject& Spawn(std::string_view name) {
        const engine::Template* found = library.FindTemplate(name);
        // A misspelt name stops the test with that name in the message, not with a null
        // dereference.
        if (!found) throw std::runtime_error("The shop fixture has no template " + std::string(name) + ".");
        return engine::Instantiate(*found);
    }

    // A function, not the model's Dish type: it wraps the recipe and tier in the ItemUnion that
    // the counter's queue holds. The recipe must exist in the fixture content.
    game::model::ItemUnion Dish(const char* recipe, std::uint8_t tier = 0) const {
        return game::model::ItemUnion(library.FindAsset<game::model::Recipe>(recipe), tier);
    }
    const game::model::Resource& Gold() const { return *library.FindAsset<game::model::Resource>("gold"); }
    std::uint64_t GoldInBank() const {
        return game::model::PlayerInventory::Instance()[game::model::ItemUnion(Gold())];
    }

    // Takes any type that converts to double, so a test may write 0.f for a multiplier and 0u for
    // a combo.
    template <class T>
    void SetStat(const char* path, T value) {
        testing_support::SetStat(*stats, path, static_cast<double>(value));
    }

    engine::ContentLibrary& library;
    game::flow::PlayerStatsManager* stats = nullptr;
};

} // namespace shop_test
