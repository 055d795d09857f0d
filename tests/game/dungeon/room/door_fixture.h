// A running game scene made from fixtures/door: the game and run managers, a
// collider lookup, a kitchen with a biome choice of three, and biomes whose
// rooms hold only an exit door at (0, 7) with two biomes' looks, and enemies
// that pass through one another.
#pragma once

#include "../../model/support/baked_art.h"
#include <gtest/gtest.h>
#include <support/data_folder.h>
#include <support/fixtures.h>
#include <support/game_content.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/engine_types.h>
#include <engine/physics/rigid_body.h>
#include <game/combat/enemies/basic_enemy.h>
#include <game/dungeon/room/exit_door_manager.h>
#include <game/flow/biome_selection.h>
#include <game/flow/game_manager.h>
#include <game/flow/run_manager.h>
#include <game/game_types.h>
#include <game/model/model_types.h>
#include <game/model/save/save_data_handler.h>

namespace room_test {

class DoorTest : public testing_support::WorldTest {
protected:
    DoorTest() {
        library = &game_testing::LoadGameContent(world, "tests/game/dungeon/room/fixtures/door");
        library->FindAsset<game::model::SaveDataHandler>("save")->Init();
        root = &engine::Instantiate(*library->FindTemplate("game"));
        game = root->FindChild("Managers")->GetComponent<game::flow::GameManager>();
        run = root->FindChild("Managers")->GetComponent<game::flow::RunManager>();
    }

    /// Starts a run in the biome at this index and lets the dungeon come.
    void StartRun(int biome = 0) {
        game->BiomeSelection()->SetSelectedBiome(biome);
        game->StartRound();
        Frames(40);
        ASSERT_TRUE(run->RoundInProgress());
        door = root->FindChild("Dungeon")->GetComponentInChildren<game::dungeon::ExitDoorManager>();
        ASSERT_NE(door, nullptr);
    }

    /// An enemy of the fixture's kind at this point.
    game::combat::BasicEnemy& Enemy(engine::Vector2 at) const {
        engine::SceneObject& made = engine::Instantiate(*library->FindTemplate("enemies/blob"),
                                                        engine::Placement::InWorld({at.x, at.y, 0.f}));
        return *made.GetComponent<game::combat::BasicEnemy>();
    }
    static engine::Vector2 Velocity(const game::combat::BasicEnemy& enemy) {
        return enemy.Rigidbody()->Velocity();
    }

    engine::SceneObject& DoorPart(const char* path) const { return *door->Object().FindChild(path); }
    engine::Collider& Trigger() const { return *door->GetComponent<engine::Collider>(); }

    model_test::TestAtlases atlases;
    testing_support::TemporaryDataFolder data;
    engine::ContentLibrary* library = nullptr;
    engine::SceneObject* root = nullptr;
    game::flow::GameManager* game = nullptr;
    game::flow::RunManager* run = nullptr;
    game::dungeon::ExitDoorManager* door = nullptr;
};

} // namespace room_test
