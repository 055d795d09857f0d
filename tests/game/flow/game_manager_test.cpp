/*
 * Plays whole launches and runs in a test world and checks what the game manager leaves behind:
 * the cancellation token of the gameplay screen, the count of completed biomes, the save file and
 * the first run's timer. A test builds the game with MakeGame, moves it on with StartRun, EndRun
 * and a number of frames, then reads the manager, the run and the save. Save data that the launch
 * depends on has to be written before MakeGame.
 */
#include <limits>

#include "run_fixture.h"

#include <engine/platform/platform_description.h>
#include <game/flow/biome_selection.h>
#include <game/flow/pause_timer_untill_enemy_killed.h>
#include <game/flow/start_game.h>

namespace {

using run_testing::heard;

using game::flow::GameManager;
namespace Extensions = game::flow::GameManagerExtensions;

class GameManagerTest : public run_testing::RunTest {};

TEST_F(GameManagerTest, GameManager_TheGameplayTokenIsCancelledBeforeTheFirstRunAndAfterEachReturn) {
    MakeGame();
    EXPECT_TRUE(game->GameplayScreenClosedCancellationToken().IsCancellationRequested());
    StartRun();
    // Kept in a variable so that the finished run's token can be checked after the return, beside
    // the one the manager hands out by then.
    const engine::CancellationToken screen = game->GameplayScreenClosedCancellationToken();
    EXPECT_FALSE(screen.IsCancellationRequested());
    EndRun();
    run->ReturnToKitchen();
    Frames(70);
    EXPECT_TRUE(screen.IsCancellationRequested());
    EXPECT_TRUE(game->GameplayScreenClosedCancellationToken().IsCancellationRequested());
}

TEST_F(GameManagerTest, GameManager_AStartDuringARunEndsTheWorkOfTheSourceItReplaces) {
    MakeGame();
    StartRun();
    const engine::CancellationToken first = game->GameplayScreenClosedCancellationToken();
    game->StartRound(); // refused by the run, yet the source is made anew
    EXPECT_TRUE(run->RoundInProgress());
    EXPECT_TRUE(first.IsCancellationRequested());
    // The new token is live, so work started after the refused call goes on within the same run.
    EXPECT_FALSE(game->GameplayScreenClosedCancellationToken().IsCancellationRequested());
}

TEST_F(GameManagerTest, GameManager_UnlockNextBiomeOpensOnlyTheBiomeAfterAndNeverPastTheList) {
    MakeGame();
    struct Case {
        std::int32_t completed;
        int index;
        std::int32_t expected;
    };
    // Three biomes: the last unlocks nothing, an earlier one never lowers the count.
    for (const Case& c : {Case{1, 1, 2}, Case{2, 0, 2}, Case{2, 2, 2}, Case{0, 5, 0}}) {
        save->data.biomesCompleted = c.completed;
        // Index 1 with one biome completed gives 2, which is still in the list. Index 0 would give
        // 1, less than the stored 2, so the count stays. Indexes 2 and 5 have no biome after them
        // and change nothing.
        Extensions::UnlockNextBiome(*game, c.index);
        EXPECT_EQ(save->data.biomesCompleted, c.expected) << c.completed << " " << c.index;
    }
    save->data.biomesCompleted = 0;
    Extensions::UnlockNextBiome(*game, 0);
    EXPECT_EQ(game->BiomeSelection()->SelectedBiome(), 1); // the buttons were refreshed
    EXPECT_FALSE(Extensions::OnLastBiome(*game));
    game->BiomeSelection()->SelectBiomeToggle(2);
    EXPECT_TRUE(Extensions::OnLastBiome(*game));
}

TEST_F(GameManagerTest, GameManager_SavesWhenPausedOrQuittingAndOnFocusLossOnlyOnPhones) {
    MakeGame();
    // Tells whether a file was written since the last call and deletes it, so that each check
    // answers for its own notification. The first check also relies on MakeGame writing none.
    const auto Saved = [&] {
        const bool written = std::filesystem::exists(save->FullPath());
        std::filesystem::remove(save->FullPath());
        return written;
    };
    world.NotifyApplicationFocus(false);
    EXPECT_FALSE(Saved());
    world.NotifyApplicationPause(true);
    EXPECT_TRUE(Saved());
    engine::PlatformDescription phone;
    phone.isMobile = true;
    engine::Platform::Describe(phone);
    world.NotifyApplicationFocus(false);
    EXPECT_TRUE(Saved());
    // Back to the default description, so the save on quitting is shown not to need the phone
    // flag.
    engine::Platform::Describe({});
    world.NotifyApplicationQuit();
    EXPECT_TRUE(Saved());
}

TEST_F(GameManagerTest, StartGame_TheFirstLaunchGoesStraightIntoARunAndLaterOnesIntoTheKitchen) {
    MakeGame("first_launch");
    Frame();
    EXPECT_TRUE(std::filesystem::exists(save->FullPath()));
    EXPECT_TRUE(run->RoundInProgress());
    EXPECT_EQ(save->data.amountOfAttempts, 1u);
    EXPECT_FALSE(Child("Kitchen").ActiveSelf());
    // The launch component is gone after one frame, so it cannot start a second run.
    EXPECT_EQ(Child("Managers").GetComponent<game::flow::StartGame>(), nullptr);

    Frames(40);
    // The first run's timer waits for the first kill score; a kill worth nothing keeps it waiting.
    EXPECT_TRUE(std::isinf(run->remainingTime));
    game::flow::RunManagerProbe::Kill(*run, 0);
    Frames(2);
    EXPECT_TRUE(std::isinf(run->remainingTime));
    game::flow::RunManagerProbe::Kill(*run, 1);
    Frames(2);
    // The two frames already count down from the base time, hence the tolerance.
    EXPECT_NEAR(run->remainingTime, static_cast<float>(run->baseTimerSeconds()), 0.1f);
    EXPECT_EQ(Child("Managers").GetComponent<game::flow::PauseTimerUntillEnemyKilled>(), nullptr);
}

TEST_F(GameManagerTest, StartGame_ALaterLaunchShowsTheKitchenAndHoldsNoTimer) {
    // Has to be set before the game is made, since the launch tells a first start from a later one
    // by the attempts in the save.
    save->data.amountOfAttempts = 3;
    MakeGame("first_launch");
    Frame();
    EXPECT_FALSE(run->RoundInProgress());
    EXPECT_TRUE(Child("Kitchen").ActiveSelf());
    EXPECT_FALSE(std::filesystem::exists(save->FullPath()));
    EXPECT_EQ(Child("Managers").GetComponent<game::flow::PauseTimerUntillEnemyKilled>(), nullptr);
    StartRun();
    // Without the wait for a first kill the timer is finite as soon as the run starts.
    EXPECT_FALSE(std::isinf(run->remainingTime));
}

} // namespace
