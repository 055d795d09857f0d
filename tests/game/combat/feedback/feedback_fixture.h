// A running world with the game's types, the enemies of fixtures/, the scene's
// collider lookup and enemy manager, the damage number spawner and the health
// bar pool.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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

namespace feedback_test {

class FeedbackTest : public testing_support::WorldTest {
protected:
    FeedbackTest() {
        library = &engine::ContentLibrary::Install(world, Registry());
        const engine::ContentErrors errors =
            library->Load(testing_support::SourceFolder("tests/game/combat/feedback/fixtures"));
        EXPECT_EQ(errors.Count(), 0u) << errors.Text();
        Object("Lookup").AddComponent<game::combat::ColliderDamageableLookup>();
        manager = &Object("Enemies").AddComponent<game::combat::EnemyManager>();
    }

    static engine::ContentRegistry Registry() { return game_testing::GameRegistry(); }

    engine::SceneObject& Make(std::string_view name) {
        const engine::Template* found = library->FindTemplate(name);
        if (!found) throw std::runtime_error("The fixture has no template " + std::string(name) + ".");
        return engine::Instantiate(*found);
    }

    /// An enemy of the kind (data/enemies/<kind>), spawned through the manager.
    game::combat::BasicEnemy& Spawn(std::string_view kind, float health, engine::Vector2 at = {0.f, 0.f}) {
        const std::string name = "enemies/" + std::string(kind);
        const auto* data = library->FindAsset<game::combat::EnemyData>(name);
        if (!data) throw std::runtime_error("The fixture has no enemy " + name + ".");
        return game::combat::EnemyManagerExtensions::SpawnEnemy(*manager, at, *data, health);
    }

    /// The active components of this type under the object.
    template <class T>
    static std::vector<T*> ActiveBelow(const engine::SceneObject& root) {
        std::vector<T*> found;
        root.GetComponentsInChildren(found);
        return found;
    }

    engine::ContentLibrary* library = nullptr;
    game::combat::EnemyManager* manager = nullptr;
};

} // namespace feedback_test
