// A running world with the game's types and a small arena (fixtures/weapons):
// the stat manager (base damage 12, knives: 2 attacks a second, a cone of 60
// degrees and range 4, a flight of 0.4 s), the collider lookup, the projectile
// pool, the enemies' pool, a knife, a plain projectile, a 50-health target, a
// monster, a cone weapon, a hammer with its aimed launcher, an input hub over
// the game's own actions and a camera.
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
#include <engine/input/input_system.h>
#include <engine/physics/collider.h>
#include <game/combat/damage/damageable_mono.h>
#include <game/combat/enemies/enemy_data.h>
#include <game/combat/enemies/enemy_manager.h>
#include <game/flow/input/input_types.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/game_types.h>
#include <game/model/model_types.h>
#include <game/model/stats/stat_type.h>
#include <game/model/stats/stats_extensions.h>

namespace weapons_test {

class WeaponsTest : public testing_support::WorldTest {
protected:
    WeaponsTest() {
        engine::ContentRegistry registry;
        engine::RegisterEngineTypes(registry);
        game::model::RegisterModelTypes(registry);
        game::RegisterGameTypes(registry);
        library = &engine::ContentLibrary::Install(world, std::move(registry));
        game::flow::RegisterInputComposites(engine::InputSystem::Current());
        const engine::ContentErrors errors =
            library->Load(testing_support::SourceFolder("tests/game/combat/weapons/fixtures/weapons"));
        EXPECT_EQ(errors.Count(), 0u) << errors.Text();
        stats = Spawn("stats").GetComponent<game::flow::PlayerStatsManager>();
        arena = &Spawn("arena");
    }

    engine::SceneObject& Spawn(std::string_view name, engine::Vector2 position = {0.f, 0.f}) {
        const engine::Template* found = library->FindTemplate(name);
        if (!found)
            throw std::runtime_error("The weapons fixture has no template " + std::string(name) + ".");
        engine::SceneObject& object = engine::Instantiate(*found);
        object.Transform().SetPosition(engine::Vector3(position, 0.f));
        return object;
    }

    game::combat::DamageableMono& Target(engine::Vector2 position) {
        return *Spawn("target", position).GetComponent<game::combat::DamageableMono>();
    }

    /// A monster of 30 health from the enemies' pool, pushed fully by knockback.
    game::combat::BasicEnemy& Slime(engine::Vector2 position, float health = 30.f,
                                    const char* kindName = "enemies/slime") {
        const auto* kind = library->FindAsset<game::combat::EnemyData>(kindName);
        return game::combat::EnemyManagerExtensions::SpawnEnemy(
            *arena->GetComponent<game::combat::EnemyManager>(), position, *kind, health);
    }

    /// Sets a float stat of the effective stats, raising the change.
    void SetStat(const char* path, float value) {
        testing_support::SetStat(*stats, path, static_cast<double>(value));
    }

    engine::ContentLibrary* library = nullptr;
    game::flow::PlayerStatsManager* stats = nullptr;
    engine::SceneObject* arena = nullptr;
};

} // namespace weapons_test
