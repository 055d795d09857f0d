// The game's own content in a running world, with what its weapons need in the
// scene: the collider lookup, the projectile and effect pools, and a stat
// manager without base values whose stats each test sets. Targets are
// damageables of a circle on the enemies' layer.
#pragma once

#include <string>

#include <support/game_content.h>
#include <support/stat_setter.h>
#include <support/world_fixture.h>

#include <engine/content/instantiate.h>
#include <engine/core/paths.h>
#include <engine/core/time.h>
#include <engine/input/input_system.h>
#include <engine/physics/shape_colliders.h>
#include <engine/render/sorting_layer.h>
#include <game/combat/damage/collider_damageable_lookup.h>
#include <game/combat/damage/damageable_mono.h>
#include <game/combat/weapons/projectile_spawner.h>
#include <game/effects/vfx_pool.h>
#include <game/flow/input/input_types.h>
#include <game/flow/stats/player_stats_manager.h>

namespace weapons_test {

class GameContentArena : public testing_support::WorldTest {
protected:
    GameContentArena() {
        game::flow::RegisterInputComposites(engine::InputSystem::Current());
        engine::ContentErrors layerErrors;
        engine::SortingLayers::Load(engine::Paths::ContentFolder() / "sorting_layers.yaml", layerErrors);
        const engine::ContentErrors errors = library.Load(engine::Paths::ContentFolder());
        EXPECT_TRUE(errors.IsEmpty()) << errors.Text();
        engine::SceneObject& arena = Object("Arena");
        arena.AddComponent<game::combat::ColliderDamageableLookup>();
        spawner = &arena.AddComponent<game::combat::ProjectileSpawner>();
        arena.AddComponent<game::effects::VFXPool>();
        stats = &arena.AddComponent<game::flow::PlayerStatsManager>();
    }

    void SetStat(const char* path, float value) {
        testing_support::SetStat(*stats, path, static_cast<double>(value));
    }

    /// A projectile of the game's template, drawn from the pool.
    template <class T>
    T& Draw(const char* name, engine::Vector2 at = {0.f, 0.f}) {
        const engine::TemplateRef<game::combat::Projectile> source(*library.FindTemplate(name));
        return dynamic_cast<T&>((*spawner)[source].Get(at));
    }

    /// A target with a circle of the radius, on the enemies' layer.
    game::combat::DamageableMono& Target(engine::Vector2 at, float radius = 0.5f, float health = 40.f) {
        engine::SceneObject& object = Object("Target");
        object.SetActive(false);
        object.SetLayer(2);
        object.Transform().SetPosition({at, 0.f});
        auto& target = object.AddComponent<game::combat::DamageableMono>();
        auto& collider = object.AddComponent<engine::CircleCollider>();
        collider.SetRadius(radius);
        target.SetMainCollider(&collider);
        target.SetMaxHealth(health);
        object.SetActive(true);
        return target;
    }

    /// Frames until the game time has moved on this far.
    void Seconds(float seconds) {
        const float end = engine::Time::GameTime() + seconds;
        while (engine::Time::GameTime() < end)
            Frame();
    }

    engine::ContentLibrary& library = engine::ContentLibrary::Install(world, game_testing::GameRegistry());
    game::combat::ProjectileSpawner* spawner = nullptr;
    game::flow::PlayerStatsManager* stats = nullptr;
};

} // namespace weapons_test
