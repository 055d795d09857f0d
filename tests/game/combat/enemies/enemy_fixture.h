// A running world with the game's types, the enemy kinds of fixtures/, the
// scene's collider lookup and an enemy manager.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/game_content.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/engine_types.h>
#include <game/combat/damage/collider_damageable_lookup.h>
#include <game/combat/enemies/basic_enemy.h>
#include <game/combat/enemies/enemy_data.h>
#include <game/combat/enemies/enemy_manager.h>
#include <game/game_types.h>
#include <game/model/model_types.h>

namespace enemies_test {

// Base of the enemy tests. The content is loaded first, then the lookup and the manager are put in
// the scene, so both exist before a test spawns its first enemy.
class EnemyTest : public testing_support::WorldTest {
protected:
    EnemyTest() {
        library = &engine::ContentLibrary::Install(world, Registry());
        // Faulty content fails the test with the loader's text, but an EXPECT does not stop the
        // constructor, so later failures may merely follow from this one.
        const engine::ContentErrors errors =
            library->Load(testing_support::SourceFolder("tests/game/combat/enemies/fixtures"));
        EXPECT_EQ(errors.Count(), 0u) << errors.Text();
        lookup = &Object("Lookup").AddComponent<game::combat::ColliderDamageableLookup>();
        manager = &Object("Enemies").AddComponent<game::combat::EnemyManager>();
    }

    static engine::ContentRegistry Registry() { return game_testing::GameRegistry(); }

    template <class T>
    T& Asset(std::string_view name) const {
        T* found = library->FindAsset<T>(name);
        // Throws instead of returning null, so a misspelt name ends the test with that name in the
        // message.
        if (!found) throw std::runtime_error("The fixture has no asset " + std::string(name) + ".");
        return *found;
    }
    const game::combat::EnemyData& Kind(std::string_view name) const {
        return Asset<game::combat::EnemyData>(name);
    }
    // For tests that instantiate a template themselves, past the manager and its pools.
    engine::TemplateRef<game::combat::BasicEnemy> Named(std::string_view name) const {
        const engine::Template* found = library->FindTemplate(name);
        if (!found) throw std::runtime_error("The fixture has no template " + std::string(name) + ".");
        return engine::TemplateRef<game::combat::BasicEnemy>(*found);
    }

    /// An enemy of the kind, spawned through the manager.
    game::combat::BasicEnemy& Spawn(std::string_view kind, float health, engine::Vector2 at = {0.f, 0.f}) {
        // The health is passed separately, so one kind serves tests with different maximums.
        return game::combat::EnemyManagerExtensions::SpawnEnemy(*manager, at, Kind(kind), health);
    }

    // These pointers do not own what they point to. A test that destroys the lookup or the manager
    // must not use its pointer afterwards.
    engine::ContentLibrary* library = nullptr;
    game::combat::ColliderDamageableLookup* lookup = nullptr;
    game::combat::EnemyManager* manager = nullptr;
};

} // namespace enemies_test
