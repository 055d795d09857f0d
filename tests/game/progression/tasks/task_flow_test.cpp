// The task flow: when the first task comes, how a completion is announced and
// claimed, and in which order the popups follow one another.
#include "../../flow/run_fixture.h"
#include "task_flow_fixture.h"
#include <support/log_capture.h>

#include <engine/feedback/feedback_player.h>
#include <engine/ui/controls/button.h>
#include <engine/ui/controls/slider.h>
#include <game/flow/game_manager.h>
#include <game/flow/run_manager.h>
#include <game/model/items/recipe.h>
#include <game/progression/tasks/death_screen_task_view.h>
#include <game/progression/tasks/task_manager.h>

namespace {

using tasks_testing::TaskFlowTest;

TEST_F(TaskFlowTest, TheFirstTaskComesOnTheReturnAfterTheSecondRun) {
    Make();
    EXPECT_FALSE(HudShown());
    ReturnToKitchen();
    Frames(3);
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_EQ(save->data.currentTaskIndex, -1);

    Kill("slime", 5); // kills before the task do not count toward it
    ReturnToKitchen();
    ASSERT_TRUE(FramesUntil([&] { return popup->IsVisible(); }));
    EXPECT_EQ(save->data.currentTaskIndex, 0);
    EXPECT_EQ(save->data.currentTaskBaseline, 5u);
    EXPECT_EQ(Shown("Popup/Window/Task/Title"), "New task");
    EXPECT_EQ(Shown("Popup/Window/Task/Objective"), "Defeat 3 monsters");
    EXPECT_TRUE(controller->IsPopupBusy());

    // The line shows the task once the window has closed.
    PressOk();
    ASSERT_TRUE(FramesUntil([&] { return !controller->IsPopupBusy(); }));
    EXPECT_TRUE(HudShown());
    EXPECT_EQ(Shown("Hud/Description"), "Defeat 3 monsters.");
    EXPECT_EQ(Shown("Hud/Progress"), "0/3");
    ReturnToKitchen(); // a later return gives no second first task
    Frames(3);
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_EQ(save->data.currentTaskIndex, 0);
}

TEST_F(TaskFlowTest, ACompletedTaskIsClaimedOnceAndLeadsIntoTheNextInTheSameWindow) {
    save->data.currentTaskIndex = 0;
    Make();
    EXPECT_EQ(Shown("Hud/Progress"), "0/3");
    Kill("slime", 2);
    EXPECT_EQ(Shown("Hud/Progress"), "2/3");
    Kill("slime", 2); // complete, with no run in progress: announced at once
    ASSERT_TRUE(FramesUntil([&] { return popup->IsVisible(); }));
    EXPECT_EQ(Shown("Popup/Window/Task/Title"), "Task complete");
    EXPECT_EQ(Shown("Hud/Progress"), "4/3");
    EXPECT_FLOAT_EQ(Child("Hud/Bar").GetComponent<engine::Slider>()->Value(), 1.f);
    Kill("slime"); // the popup shows already: nothing more starts

    PressOk();
    EXPECT_EQ(Medals(), 1u);
    EXPECT_EQ(save->data.currentTaskIndex, 1);
    Frames(3);
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_EQ(Shown("Popup/Window/Task/Title"), "New task");
    EXPECT_EQ(Shown("Popup/Window/Task/Objective"), "Defeat 2 slimes{recipeName}");
    EXPECT_FALSE(Child("Popup/Appear").GetComponent<engine::FeedbackPlayer>()->IsPlaying());

    int closed = 0;
    popup->OnTaskPopupClosed.Add(*root, [c = &closed] { ++*c; });
    Child("Popup/Window/Ok").GetComponent<engine::Button>()->OnClick.Raise();
    ASSERT_TRUE(FramesUntil([&] { return !popup->IsVisible(); }));
    Frames(3);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Medals(), 1u);
    EXPECT_EQ(Shown("Hud/Description"), "Defeat 2 slimes{recipeName}.");
    EXPECT_EQ(Shown("Hud/Progress"), "0/2");
}

TEST_F(TaskFlowTest, ClaimingTheLastTaskHidesTheLineAndAFinishedListShowsNothingOnTheNextStart) {
    save->data.currentTaskIndex = 1;
    Kill("slime", 2);
    // Completed just before quitting: announced when the scene starts, once.
    Make();
    ASSERT_TRUE(FramesUntil([&] { return popup->IsVisible(); }));
    EXPECT_EQ(Shown("Popup/Window/Task/Title"), "Task complete");
    PressOk();
    EXPECT_EQ(taskCompleteFaces, 1);
    EXPECT_EQ(save->data.currentTaskIndex, 2);
    EXPECT_EQ(Medals(), 1u);
    ASSERT_TRUE(FramesUntil([&] { return !popup->IsVisible(); }));
    EXPECT_FALSE(HudShown());
    EXPECT_FALSE(controller->ActiveTask());

    engine::Destroy(*root);
    Frame();
    Make();
    Frames(20);
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_FALSE(HudShown());
    ReturnToKitchen();
    Frames(3);
    EXPECT_FALSE(popup->IsVisible());
}

TEST_F(TaskFlowTest, ATaskAppendedAfterTheLastWasClaimedCountsFromWhenItArrives) {
    save->data.currentTaskIndex = 1;
    Kill("bat", 3);
    Kill("slime", 2);
    Make();
    PressOk();
    ASSERT_TRUE(FramesUntil([&] { return !controller->IsPopupBusy(); }));
    ASSERT_EQ(save->data.currentTaskIndex, 2);
    save->Save();

    // A later version of the game appends a task to the list: the player's five kills so far
    // are not its progress.
    engine::Destroy(*root);
    Frame();
    save->Load();
    const int announced = taskCompleteFaces;
    Make("flow_grown");
    Frames(20);
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_EQ(taskCompleteFaces, announced);
    ASSERT_EQ(controller->ActiveTask().Task(), &Task("kill_three"));
    EXPECT_EQ(save->data.currentTaskBaseline, 5u);
    EXPECT_TRUE(HudShown());
    EXPECT_EQ(Shown("Hud/Progress"), "0/3");

    Kill("slime", 3);
    ASSERT_TRUE(FramesUntil([&] { return popup->IsVisible(); }));
    EXPECT_EQ(Shown("Popup/Window/Task/Title"), "Task complete");
}

TEST_F(TaskFlowTest, APositionWhoseTaskIsGoneIsNamedInAWarning) {
    testing_support::LogCapture log;
    save->data.currentTaskIndex = 1;
    Make("flow_gap");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "position 1"));
    EXPECT_FALSE(controller->ActiveTask());
    EXPECT_FALSE(HudShown());
}

TEST_F(TaskFlowTest, RecipePopupsFollowTheTaskPopupsOneAtATimeAndCloseThemselves) {
    save->data.currentTaskIndex = 0;
    Make();
    const auto& soup = *library.FindAsset<game::model::Recipe>("recipes/soup");
    controller->QueueRecipeUnlockPopup(&soup);
    controller->QueueRecipeUnlockPopup(nullptr);
    controller->QueueRecipeUnlockPopup(&soup);
    Kill("slime", 3);
    ReturnToKitchen();
    ASSERT_TRUE(FramesUntil([&] { return popup->IsVisible(); }));
    EXPECT_EQ(Shown("Popup/Window/Task/Title"), "Task complete");
    PressOk();
    Frames(20);
    EXPECT_EQ(Shown("Popup/Window/Task/Title"), "New task");
    Child("Popup/Window/Ok").GetComponent<engine::Button>()->OnClick.Raise();

    // Each recipe reveals (0.2 s) and closes; the next one follows, then the queue is empty.
    int recipes = 0;
    bool wasShowingRecipe = false;
    for (int frame = 0; frame < 240; ++frame) {
        Frame();
        const bool showingRecipe = popup->IsVisible() && Child("Popup/Window/Recipe").ActiveSelf();
        if (showingRecipe && !wasShowingRecipe) {
            ++recipes;
            // The recipe face has its own heading; the task title goes with the task section.
            EXPECT_FALSE(Child("Popup/Window/Task").ActiveSelf());
            EXPECT_EQ(Shown("Popup/Window/Recipe/Title"), "New recipe");
            EXPECT_EQ(Shown("Popup/Window/Recipe/NameParent/Name"), "soup");
            EXPECT_FALSE(Child("Popup/Window/Ok").ActiveSelf());
        }
        wasShowingRecipe = showingRecipe;
    }
    EXPECT_EQ(recipes, 2);
    EXPECT_FALSE(controller->IsPopupBusy());
}

TEST_F(TaskFlowTest, ACompletionInTheDungeonWaitsForTheReturnEvenAfterTheRunHasEnded) {
    auto& run = Object("Run").AddComponent<game::flow::RunManager>();
    save->data.currentTaskIndex = 0;
    Make();
    game::flow::RunManagerProbe::SetRoundInProgress(run, true);
    Kill("slime", 3);
    Frames(5);
    EXPECT_FALSE(popup->IsVisible());

    // Kills still count while the end-of-run screen comes; none may open the popup over it.
    game::flow::RunManagerProbe::SetRoundInProgress(run, false);
    game::flow::RunManagerProbe::SetExitingDungeon(run, true);
    Kill("slime");
    Frames(5);
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_FALSE(controller->IsPopupBusy());

    game::flow::RunManagerProbe::SetExitingDungeon(run, false); // the move home has begun
    ReturnToKitchen();
    ASSERT_TRUE(FramesUntil([&] { return popup->IsVisible(); }));
    EXPECT_EQ(Shown("Popup/Window/Task/Title"), "Task complete");
    EXPECT_EQ(taskCompleteFaces, 1);
}

TEST_F(TaskFlowTest, MovingThePositionPastTheEndLeavesNoTaskToClaim) {
    save->data.currentTaskIndex = 1;
    Make();
    int closed = 0;
    popup->OnTaskPopupClosed.Add(*root, [c = &closed] { ++*c; });
    controller->SetCurrentTaskFromIndex(5);
    EXPECT_EQ(save->data.currentTaskIndex, 2);
    EXPECT_FALSE(controller->ActiveTask());
    // The window was not up: nothing plays its closing or reports it closed.
    EXPECT_FALSE(Child("Popup/Disappear").GetComponent<engine::FeedbackPlayer>()->IsPlaying());
    Kill("slime", 5);
    controller->TryClaimTask();
    Frames(20);
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(Medals(), 0u);

    // Completing through a position pays each skipped task and saves.
    save->data.currentTaskIndex = 0;
    controller->SetCurrentTaskFromIndex(0);
    EXPECT_TRUE(controller->CompleteTasksThroughIndex(7));
    EXPECT_EQ(Medals(), 2u);
    EXPECT_EQ(save->data.currentTaskIndex, 2);
    EXPECT_FALSE(controller->CompleteTasksThroughIndex(0));
}

TEST_F(TaskFlowTest, TheHudLinePlaysItsAppearOnceWhenATaskComesAndFollowsTheLocale) {
    Make();
    auto& appear = *Child("Hud/Appear").GetComponent<engine::FeedbackPlayer>();
    ReturnToKitchen();
    ReturnToKitchen();
    EXPECT_FALSE(HudShown());
    PressOk();
    ASSERT_TRUE(FramesUntil([&] { return !controller->IsPopupBusy(); }));
    EXPECT_TRUE(HudShown());
    EXPECT_TRUE(appear.IsPlaying());
    Frames(20);
    Kill("slime"); // a refresh of a shown line plays nothing
    EXPECT_FALSE(appear.IsPlaying());

    engine::Localization::Current().SelectLocale("de");
    EXPECT_EQ(Shown("Hud/Description"), "Besiege 3 Monster.");
}

TEST_F(TaskFlowTest, TheDeathScreenBarCountsFromTheRunsStartToNowAndClampsAtTheTarget) {
    save->data.currentTaskIndex = 0;
    Make();
    engine::SceneObject& bar = Child("Bar");
    auto& slider = *Child("Bar/Slider").GetComponent<engine::Slider>();
    Kill("slime");
    game::flow::RunManager::OnRunStarted.Raise(); // no run manager: no run is in progress
    bar.SetActive(false);                         // the end-of-run screen is hidden during the run
    Kill("slime");
    bar.SetActive(true);
    EXPECT_EQ(Shown("Bar/Text"), "Defeat 3 monsters - (1/3)");
    Frames(50); // the 1 s delay
    EXPECT_EQ(Shown("Bar/Text"), "Defeat 3 monsters - (1/3)");
    EXPECT_NEAR(slider.Value(), 1.f / 3.f, 1e-4f);
    Frames(200);
    EXPECT_EQ(Shown("Bar/Text"), "Defeat 3 monsters - (2/3)");
    EXPECT_NEAR(slider.Value(), 2.f / 3.f, 1e-4f);

    // A run that began past the target (the task left unclaimed) counts down to it.
    Kill("slime", 3);
    game::flow::RunManager::OnRunStarted.Raise();
    bar.SetActive(false);
    bar.SetActive(true);
    EXPECT_EQ(Shown("Bar/Text"), "Defeat 3 monsters - (5/3)");
    Frames(250);
    EXPECT_EQ(Shown("Bar/Text"), "Defeat 3 monsters - (3/3)");
    EXPECT_FLOAT_EQ(slider.Value(), 1.f);

    // The language changed during the run: the bar speaks the new one.
    game::flow::RunManager::OnRunStarted.Raise();
    bar.SetActive(false);
    engine::Localization::Current().SelectLocale("de");
    bar.SetActive(true);
    EXPECT_EQ(Shown("Bar/Text"), "Besiege 3 Monster - (5/3)");
    engine::Localization::Current().SelectLocale("en"); // and while it is shown
    EXPECT_EQ(Shown("Bar/Text"), "Defeat 3 monsters - (5/3)");
}

TEST_F(TaskFlowTest, TheDeathScreenBarShowsOnlyTasksThatARunMovesAndOnlyTheirOwnIcon) {
    Make();
    engine::SceneObject& bar = Child("Bar");
    game::progression::TaskManager manager;
    struct Case {
        const char* task;
        bool shown, icon;
    };
    // The icon row comes first: a task without one must not keep its picture.
    const Case cases[] = {
        {"kill_three", true, true},    {"kill_slimes", true, false},  {"gather_medals", true, false},
        {"gather_any", false, false},  {"cook_dishes", false, false}, {"earn_money", false, false},
        {"learn_skill", false, false},
    };
    for (const Case& c : cases) {
        manager.SetNewTask(&Task(c.task));
        bar.GetComponent<game::progression::DeathScreenTaskView>()->Bind(&manager);
        EXPECT_EQ(Child("Bar/Icon").ActiveSelf(), c.icon) << c.task;
        bar.SetActive(false); // the end-of-run screen shows the bar
        bar.SetActive(true);
        EXPECT_EQ(bar.ActiveSelf(), c.shown) << c.task;
    }
    manager.Dispose();
}

} // namespace
