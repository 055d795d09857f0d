// The run's kills and its boss with real enemies and real drops: the last
// room's requirement brings the boss, its death stops the hunger and refuses
// other ends, the ingredients and gems still lying are gathered one after
// another, and the run ends with its boss killed.
#include "run_fixture.h"

#include <engine/content/content_library.h>
#include <game/combat/enemies/basic_enemy.h>
#include <game/combat/enemies/enemy_data.h>
#include <game/combat/enemies/enemy_manager.h>
#include <game/dungeon/pickups/pickups_manager.h>
#include <game/dungeon/pickups/resource_drop.h>
#include <game/model/inventory/player_inventory.h>
#include <game/model/items/resource.h>

namespace {

using game::combat::BasicEnemy;
using game::combat::EnemyManager;
using game::flow::RunManager;
using run_testing::heard;

class RunBossTest : public run_testing::RunTest {
protected:
    RunBossTest() {
        MakeGame("game_with_enemies");
        Listen();
        RunManager::BossAboutToDie.Add(+[] { heard.emplace_back("boss dying"); });
        RunManager::BossDeath.Add(+[] { heard.emplace_back("boss dead"); });
        // The second biome has one room, whose requirement of 1 brings its boss.
        game->BiomeSelection()->SelectBiomeToggle(1);
        StartRun();
        heard.clear();
    }

    const game::combat::EnemyData& Data(const char* name) const {
        return *library->FindAsset<game::combat::EnemyData>(name);
    }
    const game::model::Resource& ResourceNamed(const char* name) const {
        return *library->FindAsset<game::model::Resource>(name);
    }

    BasicEnemy& Spawn(const char* data, engine::Vector2 at, float health) {
        return game::combat::EnemyManagerExtensions::SpawnEnemy(*EnemyManager::Instance(), at, Data(data),
                                                                health);
    }

    game::dungeon::ResourceDrop& Drop(const char* resource, std::uint64_t amount) {
        game::dungeon::PickupsManager& pickups = *game::dungeon::PickupsManager::Instance();
        game::dungeon::ResourceDrop* drop =
            game::dungeon::PickupsManagerExtensions::GetSafe(pickups.GetResourceDropPool());
        drop->SetResource(&ResourceNamed(resource));
        drop->SetAmount(amount);
        return *drop;
    }

    BasicEnemy* Boss() const {
        for (const engine::Ref<BasicEnemy>& enemy : EnemyManager::Instance()->ActiveEnemies()) {
            if (enemy->Data() == &Data("enemies/boss")) return enemy.TryGet();
        }
        return nullptr;
    }

    std::uint64_t Banked(const char* resource) const {
        return game::model::PlayerInventory::Instance()[game::model::ItemUnion(ResourceNamed(resource))];
    }
};

TEST_F(RunBossTest, Boss_ComesWithTheLastRoomsRequirementAfterTheKillsDelayedDeath) {
    BasicEnemy& grunt = Spawn("enemies/grunt", {3.f, 1.f}, 2.f);
    grunt.TakeDamage(5.f, nullptr, false);
    EXPECT_EQ(Boss(), nullptr);
    // The kill counts once the enemy's death is final, 0.3 s of game time later.
    Frames(20);
    EXPECT_EQ(run->currentKillScore(), 1u);
    BasicEnemy* boss = Boss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->CurrentHP(), 12.f);
    // No door in this room: the boss stands where the door would, or at the origin.
    EXPECT_EQ(boss->Transform().Position(), engine::Vector3(0.f));
    EXPECT_EQ(heard, (std::vector<std::string>{"score 1"}));
}

TEST_F(RunBossTest, Boss_DeathGathersIngredientsAndGemsOneByOneThenEndsTheRunWithTheBossKilled) {
    Spawn("enemies/grunt", {3.f, 1.f}, 1.f).TakeDamage(1.f, nullptr, false);
    Frames(20);
    BasicEnemy* boss = Boss();
    ASSERT_NE(boss, nullptr);
    game::dungeon::ResourceDrop& goo = Drop("resources/goo", 3);
    game::dungeon::ResourceDrop& gem = Drop("resources/gem", 2);
    game::dungeon::ResourceDrop& gold = Drop("resources/gold", 7);

    boss->TakeDamage(100.f, nullptr, false);
    EXPECT_EQ(heard.back(), "boss dying");
    EXPECT_TRUE(run->wasFinalBossKilled());
    // The sequence refuses every other end, and the hunger stands still.
    const float hunger = run->remainingTime;
    run->EndRunExternal();
    Frames(6);
    EXPECT_TRUE(run->RoundInProgress());
    EXPECT_EQ(run->remainingTime, hunger);

    // 0.3 s for the boss's own death, then 0.6 s and 0.12 s before the first drop is taken.
    Frames(18);
    // Its own death first, then every killable's: the boss's kill still counts.
    EXPECT_EQ(std::vector<std::string>(heard.end() - 2, heard.end()),
              (std::vector<std::string>{"boss dead", "score 5"}));
    Frames(36);
    EXPECT_EQ(Banked("resources/goo") + Banked("resources/gem"), 0u);
    Frames(4);
    const auto taken = [&] {
        return static_cast<int>(!goo.Object().ActiveSelf()) + static_cast<int>(!gem.Object().ActiveSelf());
    };
    EXPECT_EQ(taken(), 1);
    EXPECT_TRUE(run->RoundInProgress());
    // The second follows 0.12 s later; gold stays where it lies.
    Frames(10);
    EXPECT_EQ(taken(), 2);
    EXPECT_EQ(Banked("resources/goo"), 3u);
    EXPECT_EQ(Banked("resources/gem"), 2u);
    EXPECT_EQ(Banked("resources/gold"), 0u);
    EXPECT_TRUE(gold.Object().ActiveSelf());
    EXPECT_FALSE(gold.Grabbed());

    EXPECT_FALSE(run->RoundInProgress());
    EXPECT_EQ(heard.back(), "ended");
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "ended"), 1);
}

TEST_F(RunBossTest, Boss_WithNothingLeftToGatherEndsTheRunAfterTheClearAndStartDelays) {
    Spawn("enemies/grunt", {3.f, 1.f}, 1.f).TakeDamage(1.f, nullptr, false);
    Frames(20);
    Boss()->TakeDamage(100.f, nullptr, false);
    Frames(18); // the boss's death delay
    ASSERT_EQ(heard.back(), "score 5");
    Frames(40); // about 0.67 s after the death
    EXPECT_TRUE(run->RoundInProgress());
    Frames(6); // past 0.72 s
    EXPECT_FALSE(run->RoundInProgress());
}

TEST_F(RunBossTest, Kill_AfterTheRunEndedCountsButBringsNoBoss) {
    BasicEnemy& grunt = Spawn("enemies/grunt", {3.f, 1.f}, 1.f);
    grunt.TakeDamage(1.f, nullptr, false);
    EndRun();
    EXPECT_FALSE(run->RoundInProgress());
    // The death completed during the run's end: its score counts, the boss stays away.
    EXPECT_EQ(run->currentKillScore(), 1u);
    EXPECT_EQ(Boss(), nullptr);
}

} // namespace
