#include <vector>

#include "../../flow/run_fixture.h"
#include <gtest/gtest.h>
#include <support/game_content.h>
#include <support/world_fixture.h>

#include <engine/content/instantiate.h>
#include <engine/core/time.h>
#include <engine/physics/collider.h>
#include <engine/physics/rigid_body.h>
#include <engine/physics/shape_colliders.h>
#include <engine/render/light.h>
#include <game/combat/damage/damageable_mono.h>
#include <game/combat/damage/deal_damage_on_trigger.h>
#include <game/dungeon/hazards/hazard.h>
#include <game/dungeon/hazards/hazard_spawner.h>
#include <game/dungeon/hazards/hazard_spawner_continuous.h>
#include <game/dungeon/hazards/hazard_spawner_hybrid.h>
#include <game/effects/vfx.h>
#include <game/effects/vfx_pool.h>
#include <game/flow/biome_selection.h>

namespace {

using game::dungeon::Hazard;
using game::dungeon::HazardSpawner;
using game::flow::RunManager;
using game::flow::RunManagerProbe;
using game::model::BurstMode;
using game::model::HazardConfig;

TEST(HazardPatterns, APatternPlacesHazardsOnlyWithAPositiveSmallestCount) {
    const struct {
        int min, max;
        bool valid;
    } cases[] = {{1, 1, true}, {2, 4, true}, {0, 5, false}, {-1, 3, false}};
    for (const auto& c : cases) {
        HazardConfig config;
        config.spawnCount = {c.min, c.max};
        EXPECT_EQ(static_cast<bool>(config), c.valid) << c.min << ".." << c.max;
    }
    EXPECT_FALSE(HazardConfig::Invalid);
}

TEST(HazardPatterns, AlternatingBurstsBeginTogetherAndThenTakeTurns) {
    bool simultaneous = true;
    std::vector<BurstMode> modes;
    for (int i = 0; i < 4; ++i)
        modes.push_back(HazardSpawner::ResolveBurstMode(BurstMode::Alternate, simultaneous));
    EXPECT_EQ(modes, (std::vector{BurstMode::SimultaneousOnly, BurstMode::SequentialOnly,
                                  BurstMode::SimultaneousOnly, BurstMode::SequentialOnly}));
    EXPECT_EQ(HazardSpawner::ResolveBurstMode(BurstMode::SequentialOnly, simultaneous),
              BurstMode::SequentialOnly);
}

class HazardSpawnerTest : public testing_support::WorldTest {
protected:
    HazardSpawnerTest() {
        library = &game_testing::LoadGameContent(world, "tests/game/dungeon/hazards/spawner_fixtures");
        library->FindAsset<game::model::SaveDataHandler>("save")->Init();
        root = &engine::Instantiate(*library->FindTemplate("game"));
        game = root->FindChild("Managers")->GetComponent<game::flow::GameManager>();
        run = root->FindChild("Managers")->GetComponent<RunManager>();
        levelStarts = 0;
        RunManager::OnLevelStarted.Add(+[] {
            ++levelStarts;
            roomStart = engine::Time::GameTime();
        });
    }

    /// Starts a run in the biome; the room starts once the fade and the dungeon have come.
    void StartRun(std::int32_t biome) {
        game->BiomeSelection()->SetSelectedBiome(biome);
        game->StartRound();
        ASSERT_TRUE(FramesUntil([] { return levelStarts == 1; }));
    }
    /// Sends the player through the door and waits for the next room.
    void EnterNextRoom() {
        RunManagerProbe::EnterDoor(*run);
        const int before = levelStarts;
        ASSERT_TRUE(FramesUntil([before] { return levelStarts > before; }));
    }

    static HazardSpawner& Spawner() { return *HazardSpawner::Instance(); }

    /// The active hazards beneath the spawner.
    static std::vector<Hazard*> Active() {
        std::vector<Hazard*> all;
        Spawner().Object().GetComponentsInChildren<Hazard>(all, engine::Include::ActiveOnly);
        return all;
    }
    static int ActiveTelegraphs() {
        std::vector<game::effects::VFX*> all;
        game::effects::VFXPool::Instance()->Object().GetComponentsInChildren<game::effects::VFX>(all);
        return static_cast<int>(all.size());
    }

    /// Runs frames, noting when (seconds after the room's start) the number of active hazards grew.
    std::vector<float> SpawnTimes(float seconds) {
        std::vector<float> times;
        std::size_t before = Active().size();
        const float end = engine::Time::GameTime() + seconds;
        while (engine::Time::GameTime() < end) {
            Frame();
            for (std::size_t n = before; n < Active().size(); ++n)
                times.push_back(engine::Time::GameTime() - roomStart);
            before = Active().size();
        }
        return times;
    }

    static void ExpectTimes(const std::vector<float>& times, std::initializer_list<float> expected) {
        ASSERT_EQ(times.size(), expected.size());
        auto it = expected.begin();
        for (const float time : times)
            EXPECT_NEAR(time, *it++, 0.05f);
    }

    engine::ContentLibrary* library = nullptr;
    engine::SceneObject* root = nullptr;
    game::flow::GameManager* game = nullptr;
    RunManager* run = nullptr;
    /// When the latest room started (game time), and how many have.
    inline static float roomStart = 0.f;
    inline static int levelStarts = 0;
};

TEST_F(HazardSpawnerTest, BurstsFollowTheScheduleEachAfterItsTelegraphAndOpeningLight) {
    StartRun(0);
    // Bursts start at 2, 7 and 12 s; each hazard comes after its 1 s telegraph.
    const std::vector<float> first = SpawnTimes(2.1f);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(ActiveTelegraphs(), 1);
    ExpectTimes(SpawnTimes(9.4f), {3.f, 8.f});
    EXPECT_EQ(ActiveTelegraphs(), 0) << "each telegraph went back by itself";
    ASSERT_TRUE(FramesUntil([] { return Active().size() == 3; }));
    EXPECT_NEAR(engine::Time::GameTime() - roomStart, 13.f, 0.05f);
    // The opening the stream came out of flashes at full glow.
    Hazard& last = *Active().back();
    const engine::Vector2 at(last.Transform().Position());
    int lit = 0;
    for (const char* name : {"LeftUp", "LeftDown", "RightUp", "RightDown", "Middle"}) {
        engine::SceneObject& point =
            *Spawner().Object().Parent()->FindChild((std::string("Sewers/") + name).c_str());
        if (engine::Vector2(point.Transform().Position()) == at)
            lit += point.GetComponentInChildren<engine::Light>(engine::Include::Inactive)->Intensity() > 0.5f;
    }
    EXPECT_EQ(lit, 1);
}

TEST_F(HazardSpawnerTest, ABurstThatOutlastsItsIntervalIsFollowedAtOnceAndTheScheduleDoesNotDrift) {
    StartRun(3);
    // Bursts are due at 2, 7, 12 and 17 s. The one at 7 s is sequential and lasts until 13 s: the
    // next starts at once and the one after keeps its own time.
    ExpectTimes(SpawnTimes(18.2f), {3.f, 3.f, 3.f, 8.f, 10.5f, 13.f, 14.f, 14.f, 14.f, 18.f});
}

TEST_F(HazardSpawnerTest, ABurstKeepsTheEffectPoolItFoundAtItsStart) {
    StartRun(1);
    ASSERT_EQ(ActiveTelegraphs(), 1);
    game::effects::VFXPool& first = *game::effects::VFXPool::Instance();
    // A new effect pool comes during the burst: the burst's second telegraph still comes from the
    // first, whose handle it took once.
    auto& later = Object("Later effects").AddComponent<game::effects::VFXPool>();
    ASSERT_EQ(game::effects::VFXPool::Instance(), &later);
    SpawnTimes(1.6f);
    std::vector<game::effects::VFX*> marks;
    first.Object().GetComponentsInChildren<game::effects::VFX>(marks, engine::Include::ActiveOnly);
    EXPECT_EQ(marks.size(), 1u);
    std::vector<game::effects::VFX*> laterMarks;
    later.Object().GetComponentsInChildren<game::effects::VFX>(laterMarks);
    EXPECT_TRUE(laterMarks.empty());
}

using HazardSpawnerWithoutARun = testing_support::WorldTest;

TEST_F(HazardSpawnerWithoutARun, APatternStartsNothingAndDoesNotFail) {
    engine::SceneObject& object = Object("Hazards");
    HazardConfig config;
    config.spawnCount = {1, 1};
    EXPECT_TRUE(object.AddComponent<game::dungeon::HazardSpawnerContinuous>().TrySpawnHazards(config));
    EXPECT_TRUE(object.AddComponent<game::dungeon::HazardSpawnerHybrid>().TrySpawnHazards(config));
    EXPECT_EQ(object.ChildCount(), 0u);
}

TEST_F(HazardSpawnerTest, BiomesWithoutASelectionGiveNoHazardsAndNoFailure) {
    engine::Instantiate(*library->FindTemplate("no_selection"));
    ASSERT_EQ(game::flow::GameManager::Instance()->BiomeSelection(), nullptr);
    const auto& spawner = static_cast<const game::dungeon::HazardSpawnerHybrid&>(Spawner());
    EXPECT_EQ(HazardSpawner::CurrentBiome(), nullptr);
    EXPECT_FALSE(spawner.HazardPrefab());
    EXPECT_FALSE(spawner.Telegraph());
    EXPECT_FALSE(spawner.SecondaryHazardPrefab());
    EXPECT_FALSE(spawner.SecondaryTelegraph());
}

TEST_F(HazardSpawnerTest, PausingFreezesTheSchedule) {
    StartRun(0);
    Frames(60); // 1 s
    engine::Time::SetScale(0.f);
    Frames(300);
    engine::Time::SetScale(1.f);
    ExpectTimes(SpawnTimes(2.5f), {3.f});
}

TEST_F(HazardSpawnerTest, EnteringTheDoorDuringATelegraphPlacesNothingAndTheNextRoomStartsClean) {
    StartRun(0);
    SpawnTimes(2.9f); // late in the first telegraph
    RunManagerProbe::EnterDoor(*run);
    EXPECT_TRUE(SpawnTimes(0.2f).empty()) << "the burst ended with the room";
    const int before = levelStarts;
    ASSERT_TRUE(FramesUntil([before] { return levelStarts > before; }));
    // The second room's pattern is one burst of four, at once and without delay.
    const std::vector<Hazard*> placed = Active();
    EXPECT_EQ(placed.size(), 4u) << "nothing of the first room's burst came";
}

TEST_F(HazardSpawnerTest, APatternSetsOrClearsTheContactDamageOverride) {
    StartRun(0);
    SpawnTimes(3.5f);
    ASSERT_EQ(Active().size(), 1u);
    engine::SceneObject& targetObject = engine::SceneObject::Create("Target");
    const auto& body = targetObject.AddComponent<engine::CircleCollider>();
    auto& target = targetObject.AddComponent<game::combat::DamageableMono>();
    const auto* dealer = Active()[0]->Object().GetComponentInChildren<game::combat::DealDamageOnTrigger>();
    EXPECT_FLOAT_EQ(dealer->GetDamage(target, &body), 4.f);

    EnterNextRoom();
    ASSERT_EQ(Active().size(), 4u);
    for (Hazard* hazard : Active()) {
        // The first room's hazard was reused here without its override.
        EXPECT_FLOAT_EQ(
            hazard->Object().GetComponentInChildren<game::combat::DealDamageOnTrigger>()->GetDamage(target,
                                                                                                    nullptr),
            1.f);
    }
}

TEST_F(HazardSpawnerTest, AnAimedSequentialHazardIsAnnouncedAtTheFirstAimAndLandsAtTheSecond) {
    StartRun(1);
    const engine::Transform& player = game::combat::PlayerManager::Instance()->Transform();
    // The first pattern's first burst comes at once: its telegraph stands where the player is.
    ASSERT_EQ(ActiveTelegraphs(), 1);
    std::vector<game::effects::VFX*> marks;
    game::effects::VFXPool::Instance()->Object().GetComponentsInChildren<game::effects::VFX>(marks);
    EXPECT_EQ(engine::Vector2(marks[0]->Transform().Position()), engine::Vector2(player.Position()));
    game::combat::PlayerManager::Instance()->Rigidbody()->SetPosition({3.f, 2.f});
    Frames(61);
    ASSERT_EQ(Active().size(), 1u);
    EXPECT_EQ(engine::Vector2(Active()[0]->Transform().Position()), engine::Vector2(3.f, 2.f));
    // The second hazard follows 0.5 s later with its own telegraph, then the next burst 4 s after
    // this one ended; the second pattern's puddle comes at 3 s on one of its own points.
    ExpectTimes(SpawnTimes(8.5f), {2.5f, 3.f, 7.5f, 9.f});
}

TEST_F(HazardSpawnerTest, AOneShotSpawnerPlacesItsBurstAtOnceWithoutTelegraphAndNeverAgain) {
    StartRun(2);
    EXPECT_EQ(Active().size(), 3u);
    EXPECT_EQ(ActiveTelegraphs(), 0);
    EXPECT_TRUE(SpawnTimes(15.f).empty());
}

TEST_F(HazardSpawnerTest, TheEndOfARunGivesEveryHazardBackAndStopsThePattern) {
    StartRun(0);
    SpawnTimes(3.5f);
    ASSERT_EQ(Active().size(), 1u);
    run->EndRunExternal();
    EXPECT_TRUE(Active().empty()) << "nothing goes on hurting behind the end-of-run screen";
    EXPECT_TRUE(SpawnTimes(8.f).empty());
}

} // namespace
