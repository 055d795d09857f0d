// The run with what it shows: the move into the dungeon, the wait for the
// end-of-run screen and its summary, the unlock of the next biome, and the move
// back to the kitchen with the outro.
#include "run_fixture.h"

#include <engine/core/time.h>
#include <game/effects/cutscene_player.h>
#include <game/flow/biome_selection.h>
#include <game/flow/input/input_listener.h>
#include <game/model/save/save_data_extensions.h>

namespace {

using run_testing::heard;

using game::flow::RunManagerProbe;
namespace RunTime = game::flow::RunTime;

class RunScreensTest : public run_testing::RunTest {
protected:
    RunScreensTest() {
        MakeGame("game_with_screens");
        Frame(); // the end-of-run screen hides itself
    }

    static bool InputOn() { return game::flow::InputListener::Instance()->Enabled(); }
    bool DeathScreenShown() const { return Child("Screens/Death Screen").ActiveSelf(); }
    bool OutroPlaying() {
        return world.Scenes().ActiveScene().FindComponent<game::effects::CutscenePlayer>() != nullptr;
    }
    void ReturnToKitchen() {
        run->ReturnToKitchen();
        Frames(70);
    }
};

TEST_F(RunScreensTest, Run_TheMoveIntoTheDungeonHoldsTheInputBehindTheFadeAndThenOpensTheRoom) {
    Child("Screens/Death Screen").SetActive(true);
    const engine::SceneObject& opening = Child("Screens/Opening/Banner");
    game->StartRound();
    EXPECT_FALSE(DeathScreenShown());
    EXPECT_FALSE(InputOn());
    Frames(25); // the fade out takes half a second
    EXPECT_FALSE(InputOn());
    EXPECT_FALSE(Child("Dungeon").ActiveSelf());

    Frames(10); // the dungeon shows, and the screen fades back in over it
    EXPECT_TRUE(Child("Dungeon").ActiveSelf());
    EXPECT_TRUE(InputOn());
    EXPECT_FALSE(opening.ActiveSelf());
    Frames(35);
    EXPECT_TRUE(opening.ActiveSelf());
}

TEST_F(RunScreensTest, EndRun_ShowsTheScreenAfterASecondOfGameTimeThatAPauseLengthens) {
    for (const int pausedFrames : {0, 30}) {
        StartRun();
        run->EndRunExternal();
        engine::Time::SetScale(0.f);
        Frames(pausedFrames);
        engine::Time::SetScale(1.f);
        Frames(57);
        EXPECT_FALSE(DeathScreenShown()) << pausedFrames;
        Frames(5);
        EXPECT_TRUE(DeathScreenShown()) << pausedFrames;
        ReturnToKitchen();
    }
}

TEST_F(RunScreensTest, EndRun_SummarisesTheRunsKillsAndItsTimeOnTheRunClock) {
    StartRun();
    for (int kill = 0; kill < 3; ++kill)
        RunManagerProbe::Kill(*run, 1);
    Frames(60);
    run->EndRunExternal();
    const float clock = RunTime::Time();
    EXPECT_GT(clock, 1.f);
    EXPECT_EQ(run->RoundStatistics().enemiesKilled, 0u); // the last summary holds until the screen
    Frames(70);
    EXPECT_EQ(run->RoundStatistics().enemiesKilled, 3u);
    EXPECT_FLOAT_EQ(run->RoundStatistics().timeElapsed, clock);
}

TEST_F(RunScreensTest, EndRun_AfterTheFinalBossAnnouncesAndUnlocksTheNextBiome) {
    struct Case {
        bool bossKilled;
        std::int32_t completed;
    };
    for (const Case& c : {Case{false, 0}, Case{true, 1}}) {
        StartRun(); // in biome 0, the newest unlocked
        if (c.bossKilled) RunManagerProbe::KillFinalBoss(*run);
        EndRun();
        // The announcement reads the save before the unlock changes it.
        EXPECT_EQ(Child("Screens/Death Screen/New Biome").ActiveSelf(), c.bossKilled) << c.bossKilled;
        EXPECT_EQ(save->data.biomesCompleted, c.completed) << c.bossKilled;
        EXPECT_EQ(game->BiomeSelection()->SelectedBiome(), c.completed) << c.bossKilled;
        ReturnToKitchen();
        game->BiomeSelection()->SelectBiomeToggle(0);
    }
}

TEST_F(RunScreensTest, ReturnToKitchen_IsRefusedUntilTheEndOfRunScreenShows) {
    StartRun();
    Listen();
    run->EndRunExternal();
    Frames(10);
    run->ReturnToKitchen();
    Frames(80);
    EXPECT_EQ(heard, (std::vector<std::string>{"ended"}));
    EXPECT_TRUE(DeathScreenShown());
    EXPECT_FALSE(Child("Kitchen").ActiveSelf());

    ReturnToKitchen();
    EXPECT_EQ(heard, (std::vector<std::string>{"ended", "closed"}));
    EXPECT_FALSE(DeathScreenShown());
    EXPECT_TRUE(Child("Kitchen").ActiveSelf());
}

TEST_F(RunScreensTest, ReturnToKitchen_AfterTheLastBiomesBossPlaysTheOutroOnce) {
    using game::model::SaveDataExtensions::GetSeenTutorial;
    game->BiomeSelection()->SelectBiomeToggle(2); // the last of three
    for (const bool first : {true, false}) {
        StartRun();
        RunManagerProbe::KillFinalBoss(*run);
        EndRun();
        run->ReturnToKitchen();
        bool played = false;
        // The fade out, the outro of half a second, its fade of a second, the kitchen's fade in.
        for (int frame = 0; frame < 170; ++frame) {
            Frame();
            if (OutroPlaying()) {
                played = true;
                EXPECT_FALSE(GetSeenTutorial(save->data, game::flow::RunManager::OUTRO_CUTSCENE));
                EXPECT_FALSE(Child("Screens/Pause").ActiveSelf());
            }
        }
        EXPECT_EQ(played, first) << first;
        EXPECT_TRUE(GetSeenTutorial(save->data, game::flow::RunManager::OUTRO_CUTSCENE)) << first;
        EXPECT_TRUE(Child("Screens/Pause").ActiveSelf()) << first;
        EXPECT_TRUE(Child("Kitchen").ActiveSelf()) << first;
    }
}

} // namespace
