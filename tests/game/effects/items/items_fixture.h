// A world with the item visual template of fixtures/, its pool, towers, a
// resource, a recipe and a flight of exact numbers; three sorting layers
// (Floor 0, Default 1, Front 2).
#pragma once

#include <stdexcept>
#include <string>

#include <support/game_content.h>
#include <support/world_fixture.h>

#include <engine/content/instantiate.h>
#include <engine/render/sorting_layer.h>
#include <engine/render/sprite_renderer.h>
#include <game/effects/flights/item_flying_animation.h>
#include <game/effects/items/item.h>
#include <game/effects/items/items_visuals_pool.h>
#include <game/effects/towers/item_tower.h>
#include <game/model/items/dish.h>
#include <game/model/items/item_union.h>
#include <game/model/items/recipe.h>
#include <game/model/items/resource.h>

namespace items_test {

// Base for tests that need item content. Spawn makes new objects in the world from templates,
// while Asset looks up shared data that the library already holds.
class ItemsTest : public testing_support::WorldTest {
protected:
    ItemsTest()
        : library((engine::SortingLayers::Define({"Floor", "Default", "Front"}),
                   game_testing::LoadGameContent(world, "tests/game/effects/items/fixtures"))) {}

    // Every call instantiates another copy. An unknown name throws, which fails the test with that
    // name in the message; the template must carry a T, because the component is dereferenced
    // directly.
    template <class T>
    T& Spawn(const char* name) const {
        const engine::Template* found = library.FindTemplate(name);
        if (!found) throw std::runtime_error(std::string("no template ") + name);
        return *engine::Instantiate(*found).GetComponent<T>();
    }
    template <class T>
    T& Asset(const char* name) const {
        T* found = library.FindAsset<T>(name);
        if (!found) throw std::runtime_error(std::string("no asset ") + name);
        return *found;
    }

    // A second call gives a second pool, so a test that wants its visuals to share one keeps the
    // reference.
    game::effects::ItemsVisualsPool& Pool() const { return Spawn<game::effects::ItemsVisualsPool>("pool"); }
    game::effects::ItemTower& Tower(const char* name = "tower") const {
        return Spawn<game::effects::ItemTower>(name);
    }

    // The item refers to the resource by address, so it is meant to be used while the loaded
    // content lives.
    game::model::ItemUnion Tomato(std::uint8_t tier = 0) const {
        return {&Asset<game::model::Resource>("resources/tomato"), tier};
    }
    game::model::ItemUnion Soup(std::uint8_t tier) const {
        // The dish converts to an ItemUnion on return.
        return game::model::Dish(&Asset<game::model::Recipe>("recipes/soup"), tier);
    }
    engine::Ref<const game::effects::ItemFlyingAnimation> Hop() const {
        return engine::Ref<const game::effects::ItemFlyingAnimation>(
            Asset<game::effects::ItemFlyingAnimation>("flights/hop"));
    }

    static std::int32_t Order(const game::effects::Item& item) { return item.Renderer().SortingOrder(); }

    engine::ContentLibrary& library;
};

} // namespace items_test
