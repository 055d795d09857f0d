// Where a room's start puts its gem chests in the game's own dungeon: on consecutive points of
// the Halton sequence over the loot's spawn rectangle, from a drawn start, a point too near the
// cook drawn once more.
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>
#include <support/data_folder.h>
#include <support/stat_setter.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/core/random.h>
#include <engine/scene/scene.h>
#include <engine/scene/scene_object.h>
#include <game/combat/damage/damageable_mono.h>
#include <game/combat/player/player_manager.h>
#include <game/dungeon/loot/gem_chest_spawner.h>
#include <game/flow/game_boot.h>
#include <game/flow/run_manager.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/model/save/save_data_handler.h>

namespace {

using game::dungeon::GemChestSpawner;

/// The index's base-b digits mirrored behind the point.
float RadicalInverse(std::int32_t index, std::int32_t base) {
    float result = 0.f;
    float scale = 1.f / static_cast<float>(base);
    for (; index > 0; index /= base, scale /= static_cast<float>(base))
        result += static_cast<float>(index % base) * scale;
    return result;
}

class GemChestPlacementTest : public testing_support::WorldTest {
protected:
    GemChestPlacementTest() {
        EXPECT_TRUE(game::flow::Boot(world).IsEmpty());
        // A fresh save: the first run starts as soon as the game scene does.
        engine::ContentLibrary::Current().FindAsset<game::model::SaveDataHandler>("save")->Init();
        world.Scenes().LoadScene(1);
        EXPECT_TRUE(FramesUntil(
            [] {
                return game::combat::PlayerManager::Instance() && game::flow::RunManager::Instance() &&
                       game::flow::RunManager::Instance()->RoundInProgress();
            },
            1200));
        dungeon = world.Scenes().ActiveScene().FindRoot("Dungeon");
        spawner = dungeon->FindChild("Loot/Chests")->GetComponent<GemChestSpawner>();
    }

    /// The point of the Halton index in the loot's rectangle, x -14.5..14.5 and y -5.6..5.6.
    static engine::Vector2 Point(std::int32_t index) {
        return {-14.5f + 29.f * RadicalInverse(index, 2), -5.6f + 11.2f * RadicalInverse(index, 3)};
    }

    testing_support::TemporaryDataFolder dataFolder;
    engine::SceneObject* dungeon = nullptr;
    GemChestSpawner* spawner = nullptr;
};

TEST_F(GemChestPlacementTest, GemChests_ARoomStartPutsThemOnHaltonPointsClearOfTheCook) {
    // Two chests a room; the cook stands where a run puts it.
    testing_support::SetStat(*game::flow::PlayerStatsManager::Instance(), "chests.spawnChancePercent", 2.0);
    const engine::Vector3 cook = game::combat::PlayerManager::Instance()->Transform().Position();
    ASSERT_NEAR(cook.x, 0.f, 1e-4f);
    ASSERT_NEAR(cook.y, -3.f, 1e-4f);
    // The extra chest's roll, the start index 1, and the start 512 of the one point drawn again.
    engine::Random::Script({0.f, 0.f, 0.5f});
    spawner->OnRoomStart();

    const engine::SceneObject& parent = spawner->Object();
    ASSERT_EQ(parent.ChildCount(), 2u);
    // Index 1, (0, -1.87), lies 1.13 from the cook: it is replaced by index 512 of a fresh start.
    ASSERT_LT(std::hypot(Point(1).x - cook.x, Point(1).y - cook.y), 3.f);
    const engine::Vector2 expected[] = {Point(512), Point(2)};
    for (std::size_t i = 0; i < 2; ++i) {
        const engine::SceneObject& chest = parent.Child(i);
        EXPECT_NEAR(chest.Transform().Position().x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(chest.Transform().Position().y, expected[i].y, 1e-4f) << i;
        EXPECT_FLOAT_EQ(
            chest.GetComponent<game::combat::DamageableMono>()->MaxHealth(),
            static_cast<float>(game::flow::RunManager::Instance()->CurrentLevelConfig().chestHealth))
            << i;
    }
    EXPECT_NEAR(expected[0].x, -14.4717f, 1e-3f);
    EXPECT_NEAR(expected[0].y, 5.2159f, 1e-3f);
    EXPECT_NEAR(expected[1].x, -7.25f, 1e-4f);
    EXPECT_NEAR(expected[1].y, 1.8667f, 1e-3f);
}

} // namespace
