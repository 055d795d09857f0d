/*
 * Tests where, when and which enemies a spawner brings. The first part calls the static picks
 * directly: credits that share spawns out by weight, and Halton points that spread them over a
 * rectangle. The second part starts a real run and counts the manager's active enemies through
 * bursts, waves, spawns on death and room changes. Stats set during the run unlock or tune these
 * sources, and scripted random numbers fix positions where a test needs exact ones.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "../../flow/run_fixture.h"
#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/game_content.h>
#include <support/log_capture.h>
#include <support/stat_setter.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <engine/content/instantiate.h>
#include <engine/core/random.h>
#include <engine/core/time.h>
#include <engine/engine_types.h>
#include <game/combat/enemies/basic_enemy.h>
#include <game/combat/enemies/enemy_data.h>
#include <game/combat/enemies/enemy_manager.h>
#include <game/combat/enemies/enemy_spawner.h>
#include <game/combat/player/player_manager.h>
#include <game/flow/biome_selection.h>
#include <game/flow/game_manager.h>
#include <game/flow/run_manager.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/game_types.h>
#include <game/model/model_types.h>
#include <game/model/save/save_data_handler.h>
#include <game/model/stats/stat_type.h>
#include <game/model/stats/stats_extensions.h>

namespace {

using game::combat::BasicEnemy;
using game::combat::EnemyManager;
using game::combat::EnemySpawner;
using game::flow::RunManager;
using game::flow::RunManagerProbe;

// ---- The picks, without a scene -------------------------------------------------------------

std::vector<EnemySpawner::SpawnCandidate> Candidates(std::initializer_list<float> weights) {
    // Only the weights matter to the picks, so the entries are otherwise default and the pool
    // handles stay empty.
    std::vector<EnemySpawner::SpawnCandidate> candidates;
    for (const float weight : weights) {
        game::model::EnemySpawnEntry entry;
        entry.spawnWeight = weight;
        candidates.emplace_back(entry, foundation::PoolHandle<BasicEnemy>());
    }
    return candidates;
}

// The credits belong to the caller and carry over from one call to the next, so repeated batches
// continue one long sequence.
std::vector<std::int32_t> Rolls(const std::vector<EnemySpawner::SpawnCandidate>& candidates, int count,
                                std::vector<float>& credits) {
    std::vector<std::int32_t> picks;
    for (int i = 0; i < count; ++i)
        picks.push_back(EnemySpawner::RollSpawnCredits(candidates, credits));
    return picks;
}

TEST(EnemySpawnerPicks, CreditsFollowTheWeightsAndTakeTheFirstKindFirst) {
    std::vector<float> credits;
    const auto candidates = Candidates({3.f, 1.f});
    for (int group = 0; group < 10; ++group) {
        // Weights 3 and 1 add 0.75 and 0.25 per roll, and the pick pays 1. The first roll leaves
        // (-0.25, 0.25), the second ties at (0.5, 0.5). Whichever wins, the last two rolls end at
        // (0, 0) with three picks of the first kind.
        const auto picks = Rolls(candidates, 4, credits);
        EXPECT_EQ(picks[0], 0) << "group " << group;
        EXPECT_EQ(std::count(picks.begin(), picks.end(), 0), 3) << "group " << group;
    }
    ASSERT_EQ(credits.size(), 2u);
    EXPECT_NEAR(credits[0] + credits[1], 0.f, 1e-5f) << "every roll adds 1 and takes 1";
}

TEST(EnemySpawnerPicks, EqualWeightsGiveOneOfEachInEveryPair) {
    std::vector<float> credits;
    const auto candidates = Candidates({2.f, 2.f});
    int firstKindFirst = 0;
    for (int pair = 0; pair < 40; ++pair) {
        // The first roll ties at (0.5, 0.5) and the winner drops to -0.5. The second roll makes it
        // 0 against 1, so the other kind must follow and both return to 0.
        const auto picks = Rolls(candidates, 2, credits);
        EXPECT_NE(picks[0], picks[1]) << "pair " << pair;
        firstKindFirst += picks[0] == 0;
    }
    // Ties are broken at random: both orders come up.
    EXPECT_GT(firstKindFirst, 5);
    // About 20 of the 40 pairs should start with the first kind; the wide limits keep chance from
    // failing the test.
    EXPECT_LT(firstKindFirst, 35);
}

TEST(EnemySpawnerPicks, OneCandidateIsAlwaysChosenAndNoneOrNoWeightFails) {
    std::vector<float> credits{0.25f};
    EXPECT_EQ(Rolls(Candidates({0.001f}), 3, credits), (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(credits, (std::vector<float>{0.25f})) << "a single candidate leaves the credits alone";
    EXPECT_EQ(EnemySpawner::RollSpawnCredits({}, credits), -1);
    // Weights that add up to zero give no shares to hand out, so the answer is -1, as for an empty
    // list.
    EXPECT_EQ(EnemySpawner::RollSpawnCredits(Candidates({0.f, 0.f}), credits), -1);
}

TEST(EnemySpawnerPicks, RadicalInverseMirrorsTheDigits) {
    struct Case {
        std::int64_t n;
        std::int32_t base;
        float expected;
    };
    // The digits of n are mirrored behind the point. 6 is 110 in binary and becomes 0.011, or 0.25
    // + 0.125 = 0.375; 4 is 11 in base 3 and becomes 1/3 + 1/9 = 4/9. Bases 1 and 0 give the
    // result of base 2.
    for (const Case& c :
         {Case{0, 2, 0.f}, Case{1, 2, 0.5f}, Case{2, 2, 0.25f}, Case{3, 2, 0.75f}, Case{6, 2, 0.375f},
          Case{1, 3, 1.f / 3.f}, Case{4, 3, 4.f / 9.f}, Case{3, 1, 0.75f}, Case{3, 0, 0.75f}})
        EXPECT_NEAR(EnemySpawner::RadicalInverse(c.n, c.base), c.expected, 1e-6f) << c.n << " in " << c.base;
}

TEST(EnemySpawnerPicks, AHaltonBatchFromOneStartsAtTheHalfAndTheThird) {
    std::vector<engine::Vector2> points(3);
    // The rectangle starts at (-8, -5) and is 16 by 10. Indices 1, 2 and 3 give 1/2, 1/4 and 3/4
    // in base 2 for x, and 1/3, 2/3 and 1/9 in base 3 for y. Starting at 0 would put a point in
    // the corner.
    EnemySpawner::FillHaltonPoints({-8.f, -5.f, 16.f, 10.f}, {2, 3}, 1, points);
    EXPECT_NEAR(points[0].x, 0.f, 1e-5f);
    EXPECT_NEAR(points[0].y, -5.f + 10.f / 3.f, 1e-5f);
    EXPECT_NEAR(points[1].x, -4.f, 1e-5f);
    EXPECT_NEAR(points[1].y, -5.f + 20.f / 3.f, 1e-5f);
    EXPECT_NEAR(points[2].x, 4.f, 1e-5f);
    EXPECT_NEAR(points[2].y, -5.f + 10.f / 9.f, 1e-5f);
}

// ---- In a run --------------------------------------------------------------------------------

class EnemySpawnerTest : public testing_support::WorldTest {
protected:
    // The save data is initialised before the game template is instantiated. The managers and the
    // spawner are then found by their place in its tree, so renaming those objects breaks this
    // lookup.
    EnemySpawnerTest() {
        library = &game_testing::LoadGameContent(world, "tests/game/combat/enemies/spawner_fixtures");
        library->FindAsset<game::model::SaveDataHandler>("save")->Init();
        root = &engine::Instantiate(*library->FindTemplate("game"));
        game = root->FindChild("Managers")->GetComponent<game::flow::GameManager>();
        run = root->FindChild("Managers")->GetComponent<RunManager>();
        spawner = root->FindChild("Dungeon/Spawner")->GetComponent<EnemySpawner>();
    }

    /// Starts a run in the biome and lets the fade and the dungeon come.
    void StartRun(std::int32_t biome = 0) {
        game->BiomeSelection()->SetSelectedBiome(biome);
        game->StartRound();
        Frames(40);
    }

    static void SetStat(const char* path, float value) {
        testing_support::SetStat(*game::flow::PlayerStatsManager::Instance(), path,
                                 static_cast<double>(value));
    }

    static EnemyManager& Manager() { return *EnemyManager::Instance(); }
    // Counts the active list, which an enemy leaves on its lethal hit and not when its death is
    // raised.
    static std::size_t Alive() { return Manager().ActiveEnemies().size(); }

    /// How many alive enemies of each health there are.
    static std::map<float, int> ByHealth() {
        // The maximum health serves as the mark of a kind, as the fixture's entries differ in it;
        // hits do not change it.
        std::map<float, int> counts;
        for (const engine::Ref<BasicEnemy>& enemy : Manager().ActiveEnemies())
            ++counts[enemy->MaxHealth()];
        return counts;
    }

    /// Runs frames, noting the game time of every frame in which enemies came.
    std::vector<float> SpawnTimes(int frames) {
        std::vector<float> times;
        std::size_t before = Alive();
        for (int i = 0; i < frames; ++i) {
            Frame();
            // Adds one entry per new enemy, so two in the same frame give equal times and show up
            // as a gap of zero. It relies on nobody dying meanwhile, since a death would hide a
            // spawn.
            for (std::size_t n = before; n < Alive(); ++n)
                times.push_back(engine::Time::GameTime());
            before = Alive();
        }
        return times;
    }

    engine::ContentLibrary* library = nullptr;
    engine::SceneObject* root = nullptr;
    game::flow::GameManager* game = nullptr;
    RunManager* run = nullptr;
    EnemySpawner* spawner = nullptr;
};

TEST_F(EnemySpawnerTest, TheRoomEntryBurstComesAtOnceInsideTheRectangleWithTheEntriesHealth) {
    StartRun();
    // ceil(0.7 x 5) enemies, three of the first kind to one of the second, in the frame of the start.
    EXPECT_EQ(Alive(), 4u);
    // 0.7 x 5 = 3.5 is rounded up to 4, and four picks at weights 3 to 1 give exactly three and
    // one, whatever the ties decide.
    EXPECT_EQ(ByHealth(), (std::map<float, int>{{7.f, 3}, {9.f, 1}}));
    for (const engine::Ref<BasicEnemy>& enemy : Manager().ActiveEnemies()) {
        const engine::Vector3 at = enemy->Transform().Position();
        EXPECT_TRUE(at.x >= -8.f && at.x <= 8.f && at.y >= -5.f && at.y <= 5.f) << at.x << ", " << at.y;
    }
    // Waves start locked: nothing more comes.
    Frames(200);
    EXPECT_EQ(Alive(), 4u);
}

TEST_F(EnemySpawnerTest, WavesComeEveryIntervalOnceUnlockedAndStayTheThrottleApart) {
    StartRun();
    SetStat("level.enemyWaveSpawningUnlocked", 1.f);
    // A short interval makes a new wave start while the previous one is still arriving, so the cap
    // and the spacing are tested under overlap.
    SetStat("level.waveSpawnInterval", 0.5f);
    const std::vector<float> times = SpawnTimes(150);
    ASSERT_GE(times.size(), 8u) << "the cap of 12 holds 8 more after the burst";
    EXPECT_EQ(Alive(), 12u) << "overlapping waves never pass the cap";
    for (std::size_t i = 1; i < times.size(); ++i)
        EXPECT_GE(times[i] - times[i - 1], 0.05f - 1e-4f) << "spawn " << i;
}

TEST_F(EnemySpawnerTest, AWaveTakesOnlyTheFreeSlots) {
    StartRun();
    // The burst of 4 and these 6 make 10, two below the cap of 12.
    for (int i = 0; i < 6; ++i)
        ASSERT_NE(spawner->SpawnEnemySingle(&Manager(), {5.f, 4.f}, {0.f, 0.f}), nullptr);
    ASSERT_EQ(Alive(), 10u);
    SetStat("level.enemyWaveSpawningUnlocked", 1.f);
    Frames(240);
    EXPECT_EQ(Alive(), 12u) << "a wave of 5 with 2 free slots spawns 2";
    // The cap also holds for a single spawn, which returns null instead of an enemy.
    EXPECT_EQ(spawner->SpawnEnemySingle(&Manager(), {5.f, 4.f}, {0.f, 0.f}), nullptr);
}

TEST_F(EnemySpawnerTest, ASpawnNearThePlayerMovesOnceToARandomPoint) {
    StartRun();
    engine::Random::Script({0.25f, 0.75f});
    // (1, 1) lies about 1.41 from the given player position, too near. The scripted values replace
    // it: -8 + 0.25 x 16 = -4 and -5 + 0.75 x 10 = 2.5.
    BasicEnemy* moved = spawner->SpawnEnemySingle(&Manager(), {1.f, 1.f}, {0.f, 0.f});
    ASSERT_NE(moved, nullptr);
    EXPECT_NEAR(moved->Transform().Position().x, -4.f, 1e-4f);
    EXPECT_NEAR(moved->Transform().Position().y, 2.5f, 1e-4f);
    // (3, 0.5) is about 3.04 away, just far enough to be kept unchanged.
    BasicEnemy* kept = spawner->SpawnEnemySingle(&Manager(), {3.f, 0.5f}, {0.f, 0.f});
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Transform().Position(), engine::Vector3(3.f, 0.5f, 0.f));
}

TEST_F(EnemySpawnerTest, ARoomWithoutValidEntriesWarnsOnceAndSpawnsNothing) {
    // Must exist before the run starts, or a warning from the burst at room entry would be missed.
    testing_support::LogCapture log;
    StartRun(1);
    SetStat("level.enemyWaveSpawningUnlocked", 1.f);
    SetStat("level.chanceToSpawnEnemyOnEnemyDeath", 3.f);
    Frames(200);
    EXPECT_EQ(Alive(), 0u);
    EXPECT_EQ(spawner->SpawnEnemySingle(&Manager(), {5.f, 4.f}, {0.f, 0.f}), nullptr);
    // The burst, the unlocked waves and the single spawn all find nothing to pick, yet the warning
    // comes once for the room.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Enemy wave on level 1 has no valid enemy spawn entries."),
              1u);
}

TEST_F(EnemySpawnerTest, DeathsSpawnByTheirChance) {
    StartRun();
    // 2.5 spawns exactly one per death; 0 never.
    SetStat("level.chanceToSpawnEnemyOnEnemyDeath", 2.5f);
    // A killed enemy leaves the list at once, so index 0 names another one the second time.
    for (int i = 0; i < 2; ++i)
        Manager().ActiveEnemies()[0]->TakeDamage(1000.f, nullptr, false);
    // Spawns on death come with the delayed death and not with the hit, so frames have to pass
    // before counting.
    Frames(30);
    EXPECT_EQ(Alive(), 4u) << "two died, two came";
    SetStat("level.chanceToSpawnEnemyOnEnemyDeath", 0.f);
    Manager().ActiveEnemies()[0]->TakeDamage(1000.f, nullptr, false);
    Frames(30);
    EXPECT_EQ(Alive(), 3u);
}

TEST_F(EnemySpawnerTest, TheOpenDoorEndsWavesAndDeathSpawnsAndTheNextRoomBringsItsBurst) {
    StartRun();
    SetStat("level.enemyWaveSpawningUnlocked", 1.f);
    SetStat("level.chanceToSpawnEnemyOnEnemyDeath", 3.f);
    Frames(70);
    const std::size_t during = Alive();
    ASSERT_GT(during, 4u) << "a wave is under way";
    // Raises the kill count through the probe to open the door; the enemies in the room are not
    // touched.
    RunManagerProbe::Kill(*run, 100);
    Frames(200);
    EXPECT_EQ(Alive(), during) << "no more come, and those in the room stay";
    Manager().ActiveEnemies()[0]->TakeDamage(1000.f, nullptr, false);
    // With a chance of 3 this death would have brought a replacement before the door opened, so a
    // count of one less shows that the source is off.
    Frames(30);
    EXPECT_EQ(Alive(), during - 1);

    RunManagerProbe::EnterDoor(*run);
    Frames(60);
    ASSERT_EQ(run->CurrentLevelIndex(), 1);
    // The next room's entries have health 4, so the map would also reveal a leftover from the old
    // room.
    EXPECT_EQ(ByHealth(), (std::map<float, int>{{4.f, 4}})) << "the old room cleared, the new burst in";
}

TEST_F(EnemySpawnerTest, TheNextRoomsBurstKeepsClearOfWhereTheCookArrives) {
    StartRun();
    game::combat::PlayerManager& cook = *game::combat::PlayerManager::Instance();
    cook.Transform().SetPosition({-7.f, 4.5f, 0.f}); // the door, far from the next room's entrance
    // The burst starts at the ninth point of the sequence, (1, -4.63): 1.7 from the entrance.
    // Moved once, it lands at (6.4, 4).
    engine::Random::Script({8.5f / 1023.f, 0.9f, 0.9f});
    // The first scripted value scales to 8.5 of 1023, well inside the step that starts at point 9.
    // In binary 9 is 1001, mirrored to 0.5625, so x = -8 + 9 = 1; in base 3 it gives 1/27, so y =
    // -4.63. The two values of 0.9 then move that point to (6.4, 4).
    RunManagerProbe::EnterDoor(*run);
    // Waits for the burst itself instead of a fixed number of frames, so positions are read as
    // soon as the enemies are in.
    ASSERT_TRUE(FramesUntil([] { return ByHealth() == std::map<float, int>{{4.f, 4}}; }));

    const engine::Vector3 entrance = game::combat::PlayerManager::NEXT_ROOM_ENTRANCE;
    // The cook must already stand at the entrance when the burst comes; measured from the door,
    // the point at (1, -4.63) would have seemed far enough.
    EXPECT_EQ(cook.Transform().Position(), entrance);
    int moved = 0;
    for (const engine::Ref<BasicEnemy>& enemy : Manager().ActiveEnemies()) {
        const engine::Vector3 at = enemy->Transform().Position();
        EXPECT_GE(glm::distance(engine::Vector2(at), engine::Vector2(entrance)), 3.f) << at.x << ", " << at.y;
        moved += glm::distance(engine::Vector2(at), engine::Vector2(6.4f, 4.f)) < 1e-4f;
    }
    // Exactly one enemy sits on the scripted point, so the other three kept their places in the
    // sequence.
    EXPECT_EQ(moved, 1);
}

} // namespace
