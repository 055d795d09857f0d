/*
 * Kills enemies spawned through the enemy manager and checks where their loot ends up. An ordinary
 * kind throws pickups into the room, while a boss books its reward straight into the run's tally,
 * so the tests read either the registered pickups or that tally. Tests that read the tally start a
 * run first.
 */
#include <cstdint>
#include <string_view>

#include "../loot_fixture.h"
#include <gtest/gtest.h>
#include <support/log_capture.h>

#include <game/combat/enemies/basic_enemy.h>
#include <game/combat/enemies/enemy_data.h>
#include <game/combat/enemies/enemy_manager.h>
#include <game/flow/biome_selection.h>

namespace {

using game::combat::BasicEnemy;
using game::model::ItemUnion;
using loot_testing::LootTest;
using loot_testing::ResourceDrop;

class EnemyLootTest : public LootTest {
protected:
    // The kind must be an enemy asset in the fixture's library, since the lookup's result is
    // dereferenced directly.
    BasicEnemy& Spawn(std::string_view kind, engine::Vector2 at) {
        const auto* data = library->FindAsset<game::combat::EnemyData>(kind);
        return game::combat::EnemyManagerExtensions::SpawnEnemy(*game::combat::EnemyManager::Instance(), at,
                                                                *data, 3.f);
    }
    /// The lethal hit and the death's delay.
    void Kill(BasicEnemy& enemy) {
        enemy.TakeDamage(10.f, nullptr, false);
        Frames(30);
    }
    std::uint64_t Tallied(const game::model::Resource* resource) const {
        return run->ResourcesCollectedInRound()[ItemUnion(*resource)];
    }
};

TEST_F(EnemyLootTest, DropLootEnemy_ThrowsTheKindsDropsOutWhereItDied) {
    BasicEnemy& slime = Spawn("enemies/slime", {2.f, 0.f});
    Kill(slime);
    // Gives the thrown pickups time to land. They travel 3 units straight up from the slime at (2,
    // 0), all to the same spot.
    Frames(20);
    std::uint64_t tomatoes = 0, gems = 0;
    for (const ResourceDrop* drop : Registered()) {
        (drop->Resource() == tomato ? tomatoes : gems) += drop->Amount();
        EXPECT_NEAR(drop->Transform().Position().x, 2.f, 1e-4f);
        EXPECT_NEAR(drop->Transform().Position().y, 3.f, 1e-4f);
    }
    EXPECT_EQ(Registered().size(), 3u);
    EXPECT_EQ(tomatoes, 2u);
    EXPECT_EQ(gems, 1u);
}

TEST_F(EnemyLootTest, DropLootBoss_BooksTheFirstDropResourceWhenItOpensTheNextBiome) {
    StartRun();
    Kill(Spawn("enemies/boss", {0.f, 3.f}));
    EXPECT_EQ(Tallied(gem), 1u);
    EXPECT_EQ(Tallied(coin), 0u);
    // The reward belongs to the run so far; nothing has reached the bank yet.
    EXPECT_EQ(Banked(gem), 0u);
    EXPECT_TRUE(Registered().empty());
}

TEST_F(EnemyLootTest, DropLootBoss_BooksNothingInTheLastBiomeOrWhenTheNextIsOpen) {
    StartRun();
    game->BiomeSelection()->SetSelectedBiome(2);
    Kill(Spawn("enemies/boss", {0.f, 3.f}));
    EXPECT_EQ(Tallied(gem), 0u);

    game->BiomeSelection()->SetSelectedBiome(0);
    // With one biome completed the second is already open, so a boss in the first has nothing to
    // unlock. Both kills share one run, so the tally must still be zero from the first.
    game::model::SaveDataHandler::Instance()->data.biomesCompleted = 1;
    Kill(Spawn("enemies/boss", {0.f, 3.f}));
    EXPECT_EQ(Tallied(gem), 0u);
}

TEST_F(EnemyLootTest, DropLootBoss_WarnsWithoutADropResource) {
    StartRun();
    // The capture has to exist before the kill, or the warning would be missed.
    testing_support::LogCapture log;
    Kill(Spawn("enemies/empty_boss", {0.f, 3.f}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "has no valid drop resource configured for biome unlock rewards"));
    EXPECT_TRUE(run->ResourcesCollectedInRound().Empty());
}

} // namespace
