/*
 * Takes a run through its whole life, from the start in the kitchen through rooms, kills and
 * hunger to its end and the move home, and checks both the order of the events it raises and the
 * state it leaves. The tests advance the world by counted frames, so a fade or delay is over only
 * when enough frames have passed. Kills and the door come through a probe that calls the run
 * directly. Event handlers are plain functions that write to shared or static storage, so what is
 * heard depends on when a test begins to listen.
 */
#include <cmath>
#include <limits>

#include "run_fixture.h"
#include <support/log_capture.h>

#include <engine/render/light.h>
#include <engine/render/render_feature.h>
#include <game/flow/biome_selection.h>
#include <game/model/items/resource.h>

namespace {

using run_testing::heard;

using game::flow::RunManager;
using game::flow::RunManagerProbe;
namespace RunTime = game::flow::RunTime;

class RunManagerTest : public run_testing::RunTest {
protected:
    RunManagerTest() { MakeGame(); }

    // Finds the biome's copy by elimination: during a run the player is a child of Dungeon too, so
    // the first child without a PlayerManager is taken. Gives null when there is no such child, so
    // assert before searching the result.
    engine::SceneObject* DungeonInstance() const {
        engine::SceneObject& dungeon = Child("Dungeon");
        for (std::size_t i = 0; i < dungeon.ChildCount(); ++i) {
            if (!dungeon.Child(i).GetComponent<game::combat::PlayerManager>()) return &dungeon.Child(i);
        }
        return nullptr;
    }
};

TEST_F(RunManagerTest, Run_StartsInItsOwnCopyOfTheBiomeAndBeginsOnceTheDungeonShows) {
    Listen();
    game->BiomeSelection()->SelectBiomeToggle(1);
    game->StartRound();
    // The round is in progress and the attempt counted as soon as the start is called; the started
    // and level events come only once the dungeon shows.
    EXPECT_TRUE(run->RoundInProgress());
    EXPECT_EQ(save->data.amountOfAttempts, 1u);
    EXPECT_EQ(run->SelectedBiomeIndexAtRunStart(), 1);
    // A change of the kitchen's choice during the fade changes neither the run nor its dungeon.
    game->BiomeSelection()->SetSelectedBiome(0);
    EXPECT_TRUE(heard.empty());

    Frames(40);
    EXPECT_FALSE(Child("Kitchen").ActiveSelf());
    ASSERT_TRUE(Child("Dungeon").ActiveSelf());
    ASSERT_NE(DungeonInstance(), nullptr);
    EXPECT_NE(DungeonInstance()->FindChild("Cave Floor"), nullptr);
    const game::combat::PlayerManager* player = game::combat::PlayerManager::Instance();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Object().Parent(), &Child("Dungeon"));
    EXPECT_EQ(player->Transform().Position(), engine::Vector3(0.f, -3.f, 0.f));
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "level"}));

    // A start during a run is ignored: the attempts stay at 1 and no third event is heard.
    game->StartRound();
    Frames(40);
    EXPECT_EQ(save->data.amountOfAttempts, 1u);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(RunManagerTest, Run_InTheSameBiomeKeepsItsDungeonAndAnotherBiomeReplacesIt) {
    StartRun();
    // A checked reference compares equal while the same dungeon lives and turns false once it is
    // destroyed, so it shows both reuse and replacement without touching a dead object.
    const engine::Ref<engine::SceneObject> first(DungeonInstance());
    EndRun();
    run->ReturnToKitchen();
    Frames(70);

    StartRun();
    EXPECT_EQ(engine::Ref<engine::SceneObject>(DungeonInstance()), first);
    EndRun();
    run->ReturnToKitchen();
    Frames(70);

    game->BiomeSelection()->SelectBiomeToggle(1);
    StartRun();
    EXPECT_FALSE(first);
    ASSERT_NE(DungeonInstance(), nullptr);
    EXPECT_NE(DungeonInstance()->FindChild("Cave Floor"), nullptr);
}

TEST_F(RunManagerTest, Run_HungerDrainsByTheRunClockTimesTheBiomeAndEndsTheRunOnce) {
    game->BiomeSelection()->SelectBiomeToggle(2); // drains twice as fast and turns the lights off
    StartRun();
    EXPECT_FALSE(Child("Light").ActiveSelf());
    Listen();
    run->remainingTime = 10.f;
    // 30 steps of 0.1 s at twice the drain take 3 x 2 = 6 from 10, which leaves 4.
    Frames(30, 0.1);
    EXPECT_NEAR(run->remainingTime, 4.f, 0.01f);

    RunTime::SetTimeScale(0.f); // between rooms
    Frames(10, 0.1);
    EXPECT_NEAR(run->remainingTime, 4.f, 0.01f);
    RunTime::SetTimeScale(1.f);

    // The 4 left at 2 per second run out after 2 s, or 20 of these 25 frames; the other five show
    // that an empty timer does not end the run again.
    Frames(25, 0.1);
    EXPECT_FALSE(run->RoundInProgress());
    EXPECT_TRUE(run->IsExitingDungeon());
    EXPECT_EQ(RunTime::TimeScale(), 0.f);
    EXPECT_EQ(heard, (std::vector<std::string>{"ended"}));
    run->EndRunExternal();
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(RunManagerTest, Run_AStartIsRefusedUntilTheMoveBackToTheKitchenBegins) {
    StartRun();
    Listen();
    run->EndRunExternal();
    // While the end-of-run screen is awaited, and while it shows.
    for (const int frames : {10, 70}) {
        // With the 40 frames below, the first pass stops at frame 50, short of the one-second wait
        // of about 60 frames; the second tries its start at frame 120, when the screen is up.
        Frames(frames);
        game->StartRound();
        Frames(40);
        EXPECT_FALSE(run->RoundInProgress()) << frames;
        EXPECT_TRUE(run->IsExitingDungeon()) << frames;
    }
    EXPECT_EQ(save->data.amountOfAttempts, 1u);
    EXPECT_EQ(heard, (std::vector<std::string>{"ended"}));

    run->ReturnToKitchen();
    Frames(70);
    StartRun();
    EXPECT_TRUE(run->RoundInProgress());
    EXPECT_EQ(save->data.amountOfAttempts, 2u);
}

TEST_F(RunManagerTest, Run_StartedWithoutAStatManagerWarnsThatItsTimerIsEmpty) {
    engine::Destroy(*game::flow::PlayerStatsManager::Instance());
    // The frame lets the destruction finish before the run looks for the manager.
    Frame();
    testing_support::LogCapture log;
    StartRun();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "stat manager"));
    EXPECT_EQ(run->baseTimerSeconds(), 0);
}

TEST_F(RunManagerTest, Run_KillsAreRecordedInTheSaveAndStillCountWithoutAGameManager) {
    // Any content stands in for an enemy's data.
    const auto& enemy = *library->FindAsset<game::model::Resource>("resources/goo");
    StartRun();
    RunManagerProbe::Kill(*run, 1, &enemy);
    EXPECT_EQ(save->data.gameplayStatistics.TotalEnemiesKilled(), 1u);

    engine::Destroy(*game);
    Frame();
    RunManagerProbe::Kill(*run, 1, &enemy);
    // Without the game manager the kill no longer reaches the save, so its total stays at 1, while
    // the run's own tally goes on to 2.
    EXPECT_EQ(save->data.gameplayStatistics.TotalEnemiesKilled(), 1u);
    // The summary is filled when the end-of-run screen comes, so the wait inside EndRun is needed
    // before the statistics are read.
    EndRun();
    EXPECT_EQ(run->RoundStatistics().enemiesKilled, 2u);
}

TEST_F(RunManagerTest, Run_EndedWhileMovingIntoTheDungeonGetsNoPlayerAndNoStart) {
    Listen();
    game->StartRound();
    // Five frames lie well inside the half-second fade out, so the run ends before the dungeon
    // shows.
    Frames(5);
    run->EndRunExternal();
    Frames(70);
    EXPECT_EQ(game::combat::PlayerManager::Instance(), nullptr);
    // The end is announced although started and level were never heard, so a listener cannot count
    // on the two coming in pairs.
    EXPECT_EQ(heard, (std::vector<std::string>{"ended"}));

    run->ReturnToKitchen();
    Frames(70);
    EXPECT_EQ(heard, (std::vector<std::string>{"ended", "closed"}));
    EXPECT_TRUE(Child("Kitchen").ActiveSelf());
}

TEST_F(RunManagerTest, Run_KillsOpenTheDoorOncePerRoomAndOnlyWhileTheRunLasts) {
    StartRun();
    Listen();
    // The event carries the worth of the single kill, while the room's total goes 20, 25, 30. Only
    // the step that reaches 25 opens the door; the kill after it just adds to the score.
    RunManagerProbe::Kill(*run, 20);
    RunManagerProbe::Kill(*run, 5); // reaches 25
    RunManagerProbe::Kill(*run, 5);
    EXPECT_EQ(heard, (std::vector<std::string>{"score 20", "score 5", "door", "score 5"}));
    EXPECT_EQ(run->currentKillScore(), 30u);

    run->EndRunExternal();
    heard.clear();
    RunManagerProbe::Kill(*run, 50);
    EXPECT_EQ(heard, (std::vector<std::string>{"score 50"}));
}

TEST_F(RunManagerTest, Run_TheDoorLeadsToTheNextRoomOnceAndTheRoomBeginsAfresh) {
    StartRun();
    RunManagerProbe::Kill(*run, 25);
    // Listening begins after the kill, which keeps the first room's score and door events out of
    // the list expected below.
    Listen();
    // Taken before the door is entered, this token belongs to the first room and ends up
    // cancelled, while the run hands out a fresh one for the second room.
    const engine::CancellationToken room = run->LevelOverCancellationToken();
    // The listener outlives this test's body: it reaches the run only through a checked reference.
    static engine::Ref<RunManager> watched;
    // Static because a handler without captures can reach nothing else; the values are set again
    // below because statics outlive a single run of the test.
    static int transitions;
    static int indexDuringTransition;
    watched = engine::Ref<RunManager>(run);
    transitions = 0;
    indexDuringTransition = -1;
    RunManager::DuringLevelTransition.Add(+[] {
        ++transitions;
        if (const RunManager* watching = watched.TryGet())
            indexDuringTransition = watching->CurrentLevelIndex();
    });

    RunManagerProbe::EnterDoor(*run);
    // The second entry arrives during the transition and must do nothing, or entered and
    // transition would each be heard twice.
    RunManagerProbe::EnterDoor(*run);
    EXPECT_TRUE(room.IsCancellationRequested());
    EXPECT_TRUE(run->IsTransitioningRoom());
    EXPECT_EQ(RunTime::TimeScale(), 0.f);
    Frames(45);
    // The order is part of the contract: the index is already 1 when transition is heard, and the
    // reset score is announced as 0 before the new level begins.
    EXPECT_EQ(heard, (std::vector<std::string>{"entered", "transition", "score 0", "level"}));
    EXPECT_EQ(transitions, 1);
    EXPECT_EQ(indexDuringTransition, 1);
    EXPECT_EQ(run->GetCurrentLevelIndexBaseOf1(), 2);
    EXPECT_EQ(run->currentKillScore(), 0u);
    EXPECT_FALSE(run->IsTransitioningRoom());
    EXPECT_EQ(RunTime::TimeScale(), 1.f);
    EXPECT_FALSE(run->LevelOverCancellationToken().IsCancellationRequested());

    // The last room has no door: its requirement brings the boss instead.
    heard.clear();
    RunManagerProbe::Kill(*run, 10);
    EXPECT_EQ(heard, (std::vector<std::string>{"score 10"}));
}

TEST_F(RunManagerTest, Run_EndedBehindARoomsFadeComesBackInWithoutTheRoomsEvents) {
    StartRun();
    RunManagerProbe::Kill(*run, 25);
    Listen();
    RunManagerProbe::EnterDoor(*run);
    // After six frames the transition event has not been raised yet, so the end must also hold
    // back the score reset and the level event that would follow it.
    Frames(6);
    run->EndRunExternal();
    Frames(40);
    EXPECT_EQ(heard, (std::vector<std::string>{"entered", "ended"}));
    EXPECT_FALSE(run->IsTransitioningRoom());
    const game::flow::ScreenTransition* fader = game::flow::ScreenTransition::Instance();
    ASSERT_NE(fader, nullptr);
    // The fade has to be undone even though the room never begins, or it would go on covering the
    // screen.
    EXPECT_FALSE(game::flow::ScreenTransition::FadeFeature() &&
                 game::flow::ScreenTransition::FadeFeature()->IsActive());
}

TEST_F(RunManagerTest, Run_KillScoreRequirementAfterTheBonusIsAtLeastOne) {
    struct Case {
        int biome;
        float multiplier;
        std::int32_t expected;
    };
    // Biome 0 asks for 25: a multiplier of 2 gives 12.5, which counts as 13, while 0 and 0.5 leave
    // 25, so a multiplier below 1 neither divides by zero nor raises the requirement. Biome 1 asks
    // for 1, and a quarter of that is held at 1.
    for (const Case& c :
         {Case{0, 2.f, 13}, Case{0, 0.f, 25}, Case{0, 0.5f, 25}, Case{1, 4.f, 1}, Case{2, 1.f, 1}}) {
        game->BiomeSelection()->SelectBiomeToggle(c.biome);
        SetScoreMultiplier(c.multiplier);
        // No run has started here, so the requirement follows the biome chosen in the kitchen.
        EXPECT_EQ(run->killScoreRequirementAfterPlayerBonus(), c.expected) << c.biome << " " << c.multiplier;
    }
}

TEST_F(RunManagerTest, Run_AStatsChangeCutsTheTimerButNeverAddsToIt) {
    StartRun();
    // 50 is under the new base of 120 and stays as it is; the later base of 30 is under 50 and
    // cuts it to 30.
    run->remainingTime = 50.f;
    SetLevelTimer(120);
    EXPECT_EQ(run->baseTimerSeconds(), 120);
    EXPECT_EQ(run->remainingTime, 50.f);
    SetLevelTimer(30);
    EXPECT_EQ(run->remainingTime, 30.f);
    // An endless timer is exempt from the cut: a plain minimum with 20 would make it finite.
    run->remainingTime = std::numeric_limits<float>::infinity();
    SetLevelTimer(20);
    EXPECT_TRUE(std::isinf(run->remainingTime));
}

TEST_F(RunManagerTest, Run_CollectedResourcesAddUpInTheRunsTallyAndTheBank) {
    StartRun();
    const auto& goo = *library->FindAsset<game::model::Resource>("resources/goo");
    static int gains;
    gains = 0;
    RunManager::OnGainResource.Add(+[](const game::model::ResourceBank&) { ++gains; });
    run->AddResource(goo, 3);
    run->AddResource(goo, 2);
    EXPECT_EQ(run->ResourcesCollectedInRound()[game::model::ItemUnion(goo)], 5u);
    EXPECT_EQ(save->data.resources[game::model::ItemUnion(goo)], 5u);
    EXPECT_EQ(gains, 2);

    EndRun();
    EXPECT_EQ(run->RoundStatistics().resourcesCollected[game::model::ItemUnion(goo)], 5u);
}

TEST_F(RunManagerTest, Run_ReturnToTheKitchenRunsOnceSavesAndTurnsTheLightsBackOn) {
    game->BiomeSelection()->SelectBiomeToggle(2); // turns the lights off
    StartRun();
    ASSERT_FALSE(Child("Light").ActiveSelf());
    // Taken before the run ends, since it is the move home that must cancel it.
    const engine::CancellationToken screen = game->GameplayScreenClosedCancellationToken();
    EndRun();
    Listen();
    run->ReturnToKitchen();
    // This call comes while the first move is under way, and the later one when the run is already
    // home; both must be refused, so closed is heard just once.
    run->ReturnToKitchen();
    Frames(70);
    EXPECT_EQ(heard, (std::vector<std::string>{"closed"}));
    EXPECT_TRUE(screen.IsCancellationRequested());
    EXPECT_TRUE(Child("Kitchen").ActiveSelf());
    EXPECT_FALSE(Child("Dungeon").ActiveSelf());
    EXPECT_TRUE(Child("Light").ActiveSelf());
    EXPECT_EQ(game::combat::PlayerManager::Instance(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(save->FullPath()));
    run->ReturnToKitchen();
    Frames(70);
    EXPECT_EQ(heard.size(), 1u);
}

} // namespace
