// A running world with the game's types and a small cook's world
// (fixtures/player): the stat manager with base stats of 3 hearts, speed 5 and
// 1 s of invulnerability, the input hub, a camera and the run's cook.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "../../model/support/baked_art.h"
#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/game_content.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/engine_types.h>
#include <engine/input/device_event.h>
#include <engine/input/input_system.h>
#include <game/combat/player/player_health_manager.h>
#include <game/combat/player/player_manager.h>
#include <game/combat/player/player_movement.h>
#include <game/flow/input/input_listener.h>
#include <game/flow/input/input_types.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/game_types.h>
#include <game/model/model_types.h>
#include <game/model/stats/stat_type.h>

namespace player_test {

// Googletest builds a new fixture object for each test, so stats, hub and the gamepad flag start
// afresh every time.
class PlayerTest : public testing_support::WorldTest {
protected:
    // The library must be installed and loaded before the first Spawn, which looks its templates
    // up there.
    PlayerTest() {
        game::flow::RegisterInputComposites(engine::InputSystem::Current());
        library = &engine::ContentLibrary::Install(world, Registry());
        const engine::ContentErrors errors =
            library->Load(testing_support::SourceFolder("tests/game/combat/player/fixtures/player"));
        // A constructor cannot use the ASSERT macros, since they return from the function. After a
        // load error the setup therefore goes on, and a template that is missing as a result
        // throws in Spawn.
        EXPECT_EQ(errors.Count(), 0u) << errors.Text();
        stats = Spawn("stats").GetComponent<game::flow::PlayerStatsManager>();
        hub = Spawn("hub").GetComponent<game::flow::InputListener>();
        Spawn("camera");
    }

    static engine::ContentRegistry Registry() { return game_testing::GameRegistry(); }

    engine::SceneObject& Spawn(std::string_view name) {
        const engine::Template* found = library->FindTemplate(name);
        // Throwing names the missing template and ends the test before a null pointer is
        // dereferenced.
        if (!found) throw std::runtime_error("The player fixture has no template " + std::string(name) + ".");
        return engine::Instantiate(*found);
    }

    /// The run's cook, started.
    game::combat::PlayerManager& SpawnCook() {
        game::combat::PlayerManager& cook = *Spawn("cook").GetComponent<game::combat::PlayerManager>();
        // One frame runs before the cook is handed out, so a test that needs it unstarted must
        // call Spawn itself.
        Frame();
        return cook;
    }

    /// Moves the right stick of a gamepad (plugged in on first use); applies at the frame it runs.
    void AimStick(engine::Vector2 value) {
        engine::InputSystem& input = engine::InputSystem::Current();
        // The pad is announced once per test; later calls send only axis values.
        if (!padAdded) input.Inject(engine::DeviceAdded{PAD, engine::DeviceClass::Gamepad, "Pad"});
        padAdded = true;
        input.Inject(engine::GamepadAxisMoved{PAD, engine::GamepadAxis::RightX, value.x});
        // Both axes go in before the frame runs, so a move from (1, 0) to (0, 1) is not split over
        // two frames.
        input.Inject(engine::GamepadAxisMoved{PAD, engine::GamepadAxis::RightY, value.y});
        Frame();
    }

    // The argument's type picks the overload: 1 adds a whole number and 1.f a float, while a plain
    // 1.0 is ambiguous and does not compile.
    void AddToStat(const char* path, std::int32_t amount) {
        stats->ApplyRuntimeDelta(game::model::StatType(path), amount);
    }
    void AddToStat(const char* path, float amount) {
        stats->ApplyRuntimeDelta(game::model::StatType(path), amount);
    }

    static constexpr engine::DeviceId PAD = 10;

    // Members are built before the constructor body runs, so the atlases exist by the time the
    // content is loaded.
    model_test::TestAtlases atlases;
    engine::ContentLibrary* library = nullptr;
    game::flow::PlayerStatsManager* stats = nullptr;
    game::flow::InputListener* hub = nullptr;
    bool padAdded = false;
};

} // namespace player_test
